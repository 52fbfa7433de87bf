#pragma once

#include "platform/result.hpp"

namespace yal::platform {

// The DOS error number for a host errno (2 file not found, 3 path not found, 5 access
// denied, 29 write fault, ...), the number a program's run-time error would show.
int DosErrorFromErrno(int hostErrno);
// An Error with that number and the German text of the DOS error.
Error HostError(int hostErrno);
// The German text of a DOS error number.
const char* DosErrorText(int dosError);
// Whether the error says more than its DOS error's text: a refusal with a reason of its own
// that names what was refused (another user's link, a name that is no file).
bool NamesItsReason(const Error& error);

}  // namespace yal::platform
