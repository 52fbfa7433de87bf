#include "platform/host_error.hpp"

#include <cerrno>

#include "platform/cp437.hpp"

namespace yal::platform {

int DosErrorFromErrno(int hostErrno) {
    switch (hostErrno) {
        case ENOENT: return 2;
        case ENOTDIR: return 3;
        case EMFILE:
        case ENFILE: return 4;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST: return 5;
        case EBADF: return 6;
        case ENOMEM: return 8;
        case EXDEV: return 17;
        // No room for the file to grow: the disk, the user's quota or the file size limit is reached.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return 101;
        case ENXIO:
        case ENODEV: return 21;
        default: return 29;
    }
}

const char* DosErrorText(int dosError) {
    switch (dosError) {
        case 2: return "Datei nicht gefunden";
        case 3: return "Pfad nicht gefunden";
        case 4: return "Zu viele offene Dateien";
        case 5: return "Zugriff verweigert";
        case 6: return "Ungültige Dateikennung";
        case 8: return "Zu wenig Speicher";
        case 17: return "Nicht dasselbe Laufwerk";
        case 21: return "Laufwerk nicht bereit";
        case 101: return "Datenträger voll";
        default: return "Schreib-/Lesefehler";
    }
}

Error HostError(int hostErrno) {
    int dosError = DosErrorFromErrno(hostErrno);
    return Error{Cp437(DosErrorText(dosError)), dosError};
}

bool NamesItsReason(const Error& error) {
    return !error.message.empty() && error.message != Cp437(DosErrorText(error.code));
}

}  // namespace yal::platform
