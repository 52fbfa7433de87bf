/*
 * Joins the files named in a character list into one character set file and keeps the previous set
 * as a backup. LinkCharacterSet first rules out bad names and checks every entry, then gathers all
 * contents in memory, and only then writes, so a fault in the list or in a listed file comes up
 * before the set is touched. The first fault found ends the work and is returned; kind None means
 * success.
 */
#include "font/charset_link.hpp"

#include <vector>

#include "common/hex_text.hpp"
#include "common/text_lines.hpp"
#include "platform/files/file_links.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::font {
namespace {

using Kind = LinkFault::Kind;

constexpr std::string_view kBackupExtension = ".SIK";

// The colon counts as a separator, so the name in "C:SET1.DAT" starts at 2.
std::size_t NameStart(std::string_view path) {
    std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

LinkFault Fault(Kind kind, std::string name, std::string reason = {}) {
    return {kind, std::move(name), std::move(reason)};
}


// The order decides which fault is reported: a missing file is named as missing before it is
// compared with the set and the list.
LinkFault CheckEntry(const std::string& entry, std::string_view setFile, std::string_view listFile) {
    if (!platform::IsExistingFile(entry)) return Fault(Kind::EntryMissing, entry);
    if (platform::SameFile(entry, setFile)) return Fault(Kind::EntryIsSet, entry);
    if (platform::SameFile(entry, listFile)) return Fault(Kind::EntryIsList, entry);
    return {};
}

}  // namespace

// The name is cut at its first dot, not its last: SET.A.DAT gives SET.SIK. Dots in directory names
// are passed over, and a name without a dot just gets the extension added.
std::string BackupName(std::string_view setFile) {
    std::size_t nameStart = NameStart(setFile);
    std::size_t dot = setFile.find('.', nameStart);
    return std::string(setFile.substr(0, dot)) + std::string(kBackupExtension);
}

std::vector<std::string> CharacterListEntries(std::string_view listText) {
    std::vector<std::string> entries;
    for (std::string& line : SplitTextLines(listText))
        if (!line.empty()) entries.push_back(line.substr(0, kListEntryLength));
    return entries;
}

LinkFault LinkCharacterSet(std::string_view setFile, std::string_view listFile,
                           const std::function<void(const std::string& entry)>& onEntry) {
    std::string backup = BackupName(setFile);
    // Compared in upper case, so "set1.sik" is refused as well.
    if (UpperCase(setFile.substr(NameStart(setFile))) == UpperCase(backup.substr(NameStart(backup))))
        return Fault(Kind::SetIsBackup, std::string(setFile));
    if (!platform::IsExistingFile(listFile)) return Fault(Kind::ListMissing, std::string(listFile));
    auto listText = platform::ReadFileBytes(listFile);
    if (!listText) return Fault(Kind::ReadFailed, std::string(listFile), listText.error().message);

    std::vector<std::string> entries = CharacterListEntries(*listText);
    for (const std::string& entry : entries)
        if (LinkFault fault = CheckEntry(entry, setFile, listFile); fault.kind != Kind::None) return fault;

    std::string joined;
    for (const std::string& entry : entries) {
        // Called before the file is read, so it also hears the entry whose reading then fails.
        if (onEntry) onEntry(entry);
        auto bytes = platform::ReadFileBytes(entry);
        if (!bytes) return Fault(Kind::ReadFailed, entry, bytes.error().message);
        joined += *bytes;
    }

    // Must be asked before saving, because afterwards the set exists in either case.
    bool hadSet = platform::IsExistingFile(setFile);
    if (auto failure = platform::SaveFileSafely(setFile, joined, backup))
        return Fault(Kind::WriteFailed, std::string(setFile), failure->error.message);
    // Without an old set the backup has no successor; it goes, as the old set would have
    // replaced it.
    if (!hadSet && platform::IsExistingFile(backup)) (void)platform::RemoveFile(backup);
    return {};
}

}  // namespace yal::font
