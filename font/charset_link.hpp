#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace yal::font {

// A character list names one file per line (at most 79 characters count; empty lines are
// skipped); linking joins those files byte for byte, in list order, into a character set
// file. Joined font data files make a font data file again that defines all their
// characters.
inline constexpr std::size_t kListEntryLength = 79;

// The file names a character list's text gives, in list order.
std::vector<std::string> CharacterListEntries(std::string_view listText);

// The set file's directory and name with the extension ".SIK": C:\FONTS\SET1.SIK for
// C:\FONTS\SET1.DAT.
std::string BackupName(std::string_view setFile);

struct LinkFault {
    enum class Kind {
        None,
        SetIsBackup,   // the set file's own name ends in .SIK: it would be its own backup
        ListMissing,   // name: the list file
        EntryMissing,  // name: a listed file that is not an existing regular file
        EntryIsSet,    // name: a listed file that is the set file itself
        EntryIsList,   // name: a listed file that is the list file itself
        ReadFailed,    // name, reason
        WriteFailed,   // name, reason
    };
    Kind kind = Kind::None;
    std::string name;
    std::string reason;
};

// Joins the listed files into the set file. Every entry is checked before anything is
// written; the new set is written beside the old one and renamed into place, and the old
// set is then kept as its backup (an old backup goes). After any fault the set and its
// backup are exactly as they were. onEntry hears each entry as it is joined.
LinkFault LinkCharacterSet(std::string_view setFile, std::string_view listFile,
                           const std::function<void(const std::string& entry)>& onEntry = {});

}  // namespace yal::font
