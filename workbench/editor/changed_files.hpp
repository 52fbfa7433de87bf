#pragma once

namespace yal::workbench {

class YalApplication;

// After a child program or DOS command has run: every editor window whose file the child
// changed on disk is read again when its text is unmodified (so that a label file shows the
// serial number the label printer stored, and saving it does not undo that number); a
// modified text is kept and its window marked, and saving it asks first.
void ReloadChangedWindows(YalApplication& application);

}  // namespace yal::workbench
