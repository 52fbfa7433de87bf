#include "workbench/files/delete_file.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "platform/files/directory_services.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "tui/program.hpp"
#include "workbench/files/working_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

namespace attribute = platform::attribute;

bool Confirmed(tui::ViewHost& host, const std::string& file, std::string_view utf8Question) {
    return MessageBox(host, "\x03" + file + "\r\r\x03" + Cp437(utf8Question), mfWarning | mfOKCancel) == cmOK;
}

void Refused(tui::ViewHost& host, const std::string& file, std::string_view utf8Reason) {
    MessageBox(host, "\x03" + file + "\r\r\x03" + Cp437(utf8Reason), mfError | mfOKButton);
}

// Equality instead of a bit test: Archive alone is unprotected, but Archive together with ReadOnly
// is not.
bool IsUnprotected(std::uint8_t attributes) { return attributes == 0 || attributes == attribute::Archive; }

void Remove(tui::ViewHost& host, const std::string& file, std::optional<platform::FileProtection> before) {
    Status removed = platform::RemoveFile(file);
    if (removed) return;
    if (before) (void)platform::RestoreProtection(file, *before);
    Refused(host, file, "kann nicht gelöscht werden: " + Cp437ToUtf8(removed.error().message));
}

}  // namespace

void DeleteSelectedFile(tui::Program& program, const std::string& file) {
    if (!Confirmed(program, file, "wirklich löschen ?")) return;
    WorkingWindow working(program, {30, 3}, "", Cp437("\x03lösche..."));
    std::optional<std::uint8_t> attributes = platform::OwnAttributes(file);
    if (!attributes) {
        Refused(program, file, "ist nicht vorhanden.");
        return;
    }
    if (IsUnprotected(*attributes)) {
        Remove(program, file, std::nullopt);
        return;
    }
    if (!Confirmed(program, file, "ist geschützt, trotzdem löschen ?")) return;
    std::optional<platform::FileProtection> before;
    if (*attributes & attribute::ReadOnly) {
        Result<platform::FileProtection> cleared = platform::ClearReadOnly(file);
        if (!cleared) {
            Refused(program, file, "kann nicht gelöscht werden: " + Cp437ToUtf8(cleared.error().message));
            return;
        }
        before = *cleared;
    }
    Remove(program, file, before);
}

}  // namespace yal::workbench
