#pragma once

namespace yal::workbench {

class YalApplication;

// "~V~erbinden zum Zeichensatz" (Alt-V): joins the files a character list names into a
// character set file; the old set stays as its .SIK backup.
void LinkFontCharacterSet(YalApplication& application);

}  // namespace yal::workbench
