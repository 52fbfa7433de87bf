#include "workbench/files/delete_file.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "platform/files/directory_services.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/files/working_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

namespace attribute = platform::attribute;

bool Confirmed(const std::string& file, std::string_view utf8Question) {
    return MessageBox("\x03" + file + "\r\r\x03" + Cp437(utf8Question), mfWarning | mfOKCancel) == cmOK;
}

void Refused(const std::string& file, std::string_view utf8Reason) {
    MessageBox("\x03" + file + "\r\r\x03" + Cp437(utf8Reason), mfError | mfOKButton);
}

bool IsUnprotected(std::uint8_t attributes) { return attributes == 0 || attributes == attribute::Archive; }

void Remove(const std::string& file, std::optional<platform::FileProtection> before) {
    Status removed = platform::RemoveFile(file);
    if (removed) return;
    if (before) (void)platform::RestoreProtection(file, *before);
    Refused(file, "kann nicht gelöscht werden: " + Cp437ToUtf8(removed.error().message));
}

}  // namespace

void DeleteSelectedFile(const std::string& file) {
    if (!Confirmed(file, "wirklich löschen ?")) return;
    WorkingWindow working({30, 3}, "", Cp437("\x03lösche..."));
    std::optional<std::uint8_t> attributes = platform::OwnAttributes(file);
    if (!attributes) {
        Refused(file, "ist nicht vorhanden.");
        return;
    }
    if (IsUnprotected(*attributes)) {
        Remove(file, std::nullopt);
        return;
    }
    if (!Confirmed(file, "ist geschützt, trotzdem löschen ?")) return;
    std::optional<platform::FileProtection> before;
    if (*attributes & attribute::ReadOnly) {
        Result<platform::FileProtection> cleared = platform::ClearReadOnly(file);
        if (!cleared) {
            Refused(file, "kann nicht gelöscht werden: " + Cp437ToUtf8(cleared.error().message));
            return;
        }
        before = *cleared;
    }
    Remove(file, before);
}

}  // namespace yal::workbench
