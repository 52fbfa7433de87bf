#include "platform/host_error.hpp"

#include <cerrno>

#include "platform/cp437.hpp"

namespace yal::platform {

namespace {

struct DosErrorEntry {
    int number;
    const char* text;
};

// Every number a program names by its text; any other is a read or write fault.
constexpr DosErrorEntry kDosErrors[] = {
    {kFileNotFound, "Datei nicht gefunden"},
    {kPathNotFound, "Pfad nicht gefunden"},
    {kTooManyOpenFiles, "Zu viele offene Dateien"},
    {kAccessDenied, "Zugriff verweigert"},
    {kInvalidHandle, "Ungültige Dateikennung"},
    {kNotEnoughMemory, "Zu wenig Speicher"},
    {kNotSameDevice, "Nicht dasselbe Laufwerk"},
    {kDriveNotReady, "Laufwerk nicht bereit"},
    {kDiskFull, "Datenträger voll"},
};
constexpr const char* kReadWriteFault = "Schreib-/Lesefehler";

}  // namespace

int DosErrorFromErrno(int hostErrno) {
    switch (hostErrno) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EMFILE:
        case ENFILE: return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST: return kAccessDenied;
        case EBADF: return kInvalidHandle;
        case ENOMEM: return kNotEnoughMemory;
        case EXDEV: return kNotSameDevice;
        // No room for the file to grow: the disk, the user's quota or the file size limit is reached.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        case ENXIO:
        case ENODEV: return kDriveNotReady;
        default: return kWriteFault;
    }
}

const char* DosErrorText(int dosError) {
    for (const DosErrorEntry& entry : kDosErrors)
        if (entry.number == dosError) return entry.text;
    return kReadWriteFault;
}

Error DosError(int dosError) { return Error::Numbered(Cp437(DosErrorText(dosError)), dosError); }

Error HostError(int hostErrno) { return DosError(DosErrorFromErrno(hostErrno)); }

bool NamesItsReason(const Error& error) {
    return !error.message.empty() && error.message != Cp437(DosErrorText(error.code));
}

}  // namespace yal::platform
