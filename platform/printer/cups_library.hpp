#pragma once

#include <cups/cups.h>

namespace yal::platform {

// The functions of libcups the CUPS ports call, looked up when the first port on a queue
// is used. A program is not linked with libcups: most runs never print to a queue, and
// loading it (with its TLS, Kerberos and service discovery libraries) would cost every
// start several milliseconds and megabytes. A function added here is looked up with the
// others; a libcups without one of them counts as not installed.
struct CupsLibrary {
    decltype(&::cupsSetPasswordCB2) setPasswordCB2;
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::cupsUser) user;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDocument) finishDocument;
    decltype(&::cupsCancelJob2) cancelJob2;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::httpAssembleURIf) assembleUriF;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetString) getString;
    decltype(&::ippGetInteger) getInteger;
    decltype(&::ippDelete) deleteIpp;
};

// The shared library loaded, the one Debian's libcups2 installs.
inline constexpr const char* kCupsLibraryFile = "libcups.so.2";

// libcups, loaded on the first call and kept for the rest of the run; nullptr when it is
// not installed (or lacks a function used), the same on every later call.
const CupsLibrary* Cups();

// What a port on a queue says when libcups is not there.
inline constexpr const char* kCupsMissing = "libcups.so.2 fehlt - Paket libcups2 installieren";

}  // namespace yal::platform
