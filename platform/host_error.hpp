#pragma once

#include "platform/result.hpp"

namespace yal::platform {

// The error numbers the programs show, as DOS and the run-time library numbered them.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kDriveNotReady = 21;
inline constexpr int kWriteFault = 29;
// A lock that was not granted in time.
inline constexpr int kLockViolation = 33;
inline constexpr int kReadPastEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kFileNotOpen = 103;
// A file read refused for its size: there is not enough memory to hold it.
inline constexpr int kFileTooLarge = kNotEnoughMemory;

// The DOS error number for a host errno (2 file not found, 3 path not found, 5 access
// denied, 29 write fault, ...), the number a program's run-time error would show.
int DosErrorFromErrno(int hostErrno);
// An Error with that number and the German text of the DOS error.
Error HostError(int hostErrno);
// The German text of a DOS error number, from the one table of them.
const char* DosErrorText(int dosError);
// An Error with the number and its German text (code page 437).
Error DosError(int dosError);
// Whether the error says more than its DOS error's text: a refusal with a reason of its own
// that names what was refused (another user's link, a name that is no file).
bool NamesItsReason(const Error& error);

}  // namespace yal::platform
