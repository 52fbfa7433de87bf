/*
 * Supplies the manager's drive list and file list, which reach the other views through messages to
 * their owner. Choosing a drive broadcasts its letter; that broadcast, like a newly selected
 * directory, empties the file list, and cmShowFiles fills it from the path it carries. Filling
 * sets the selectable option and emptying clears it, and HoldsFiles reads that option when the
 * dialog asks whether file commands apply.
 */
#include "workbench/files/manager_lists.hpp"

#include <algorithm>

#include "platform/files/directory_services.hpp"
#include "platform/files/dos_path.hpp"
#include "tui/file_listing.hpp"
#include "tui/group.hpp"
#include "tui/message_box.hpp"
#include "workbench/files/file_manager_commands.hpp"

namespace yal::workbench {
namespace {

namespace attribute = platform::attribute;

// The name and a blank take 9 columns, so that an 8.3 name fills 12 (LIESMICH TXT) and
// every extension of a shorter name starts under the others (BIG      TXT).
constexpr std::size_t kNameColumns = 9;

std::vector<std::string> DriveNames() {
    std::vector<std::string> names = {"A:", "B:"};
    for (char letter = 'C'; letter <= 'Z'; ++letter)
        if (platform::FreeDiskSpace(letter)) names.push_back(std::string{letter, ':'});
    return names;
}

}  // namespace

DriveList::DriveList(const tui::Rect& bounds, tui::ScrollBar* scrollBar) : ListBox(bounds, 1, scrollBar) {
    std::vector<std::string> names = DriveNames();
    char current = platform::CurrentDrive();
    auto at = std::find(names.begin(), names.end(), std::string{current, ':'});
    // Worked out before the names are moved into the list. A current drive that is not among them
    // puts the focus on the first entry.
    int focus = at == names.end() ? 0 : static_cast<int>(at - names.begin());
    NewList(std::move(names));
    FocusItem(focus);
}

void DriveList::SelectItem(int item) {
    // An index outside the list would read past its end in the next step. Only the letter is sent,
    // so "C:" goes out as 'C'.
    if (item < 0 || item >= range) return;
    Message(owner_, tui::evBroadcast, cmDriveChosen, nullptr, list()[static_cast<std::size_t>(item)][0]);
}

ManagerFileList::ManagerFileList(tui::ViewHost& program, const tui::Rect& bounds, tui::ScrollBar* scrollBar)
    : FileList(bounds, 1, scrollBar), program_(program) {
    // Cleared at the start, so the focus passes over the list until files have been listed.
    options &= static_cast<std::uint16_t>(~tui::ofSelectable);
}

std::string ManagerFileList::EntryText(const tui::FileEntry& entry) const {
    std::size_t dot = entry.name.rfind('.');
    // A name without a dot, or with its only dot in front as in ".versteckt", has no extension to
    // line up and is shown as it is.
    if (dot == std::string::npos || dot == 0) return entry.name;
    std::string text = entry.name.substr(0, dot);
    // A longer name still keeps one blank before its extension: BIG is filled to 9 columns,
    // LANGERNAME with its 10 letters to 11.
    text.resize(std::max(kNameColumns, text.size() + 1), ' ');
    return text + entry.name.substr(dot + 1);
}

void ManagerFileList::SelectItem(int) { Message(owner_, tui::evCommand, cmEditFile, this); }

void ManagerFileList::ListFilesOf(const std::string& directory) {
    tui::ListingRequest request;
    // The path must not be empty, since back() needs a last character. A root such as "C:\" gets
    // no second backslash.
    request.directory = directory.back() == '\\' ? directory : directory + "\\";
    request.mask = "*.*";
    request.fileAttributes = attribute::ReadOnly | attribute::Hidden | attribute::System | attribute::Archive;
    request.withDirectories = false;
    tui::Listing listing = tui::ReadListing(request);
    // Only a warning: the entries read so far are sorted and listed all the same.
    if (!listing.complete) tui::MessageBox(program_, "\x03Zu viele Dateien.", tui::mfWarning | tui::mfOKButton);
    std::vector<tui::FileEntry> entries = std::move(listing.entries);
    // Sorting compares the padded text on display and not the raw name, so the order matches what
    // the column shows.
    std::stable_sort(entries.begin(), entries.end(), [this](const tui::FileEntry& a, const tui::FileEntry& b) {
        return tui::FileNameLess(EntryText(a), EntryText(b));
    });
    // Must be set before Select(), which needs a selectable view. An empty directory sets it too,
    // but HoldsFiles stays false there because the range is 0.
    options |= tui::ofSelectable;
    NewList(std::move(entries));
    FocusItem(0);
    Select();
}

void ManagerFileList::Empty() {
    options &= static_cast<std::uint16_t>(~tui::ofSelectable);
    NewList({});
}

void ManagerFileList::HandleEvent(tui::Event& event) {
    if (event.what == tui::evBroadcast) {
        switch (event.command) {
            case cmShowFiles: ListFilesOf(*static_cast<const std::string*>(event.infoPtr)); return;
            case cmTreeSelected:
            case cmDriveChosen: Empty(); return;
            case cmFileListActive:
                // Clearing the event is the answer yes; left as it is, it means no.
                if (HoldsFiles()) ClearEvent(event);
                return;
            default: break;
        }
    }
    FileList::HandleEvent(event);
}

}  // namespace yal::workbench
