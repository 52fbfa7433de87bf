/*
 * Loads libcups at run time and fills a table of function pointers from it. The first request does
 * the loading; its outcome, the table or nullptr, is kept for the rest of the run, so a failed
 * load is not tried again.
 */
#include "platform/printer/cups_library.hpp"

#include <dlfcn.h>

namespace yal::platform {
namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    // The target type comes from the table's field, and nothing checks it against the symbol: a
    // name paired with the wrong field may compile and go wrong only when called.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Every function the ports call, or none: a port never meets a half-loaded library.
bool FindAll(void* library, CupsLibrary& cups) {
    // The chain stops at the first missing name and leaves the later fields null, so the table may
    // be used only when this returns true.
    return Find(library, "cupsSetPasswordCB2", cups.setPasswordCB2) && Find(library, "cupsServer", cups.server) &&
           Find(library, "ippPort", cups.port) && Find(library, "cupsEncryption", cups.encryption) &&
           Find(library, "httpConnect2", cups.connect2) && Find(library, "httpSetTimeout", cups.setTimeout) &&
           Find(library, "httpClose", cups.close) && Find(library, "cupsUser", cups.user) &&
           Find(library, "cupsStartDocument", cups.startDocument) &&
           Find(library, "cupsWriteRequestData", cups.writeRequestData) &&
           Find(library, "cupsFinishDocument", cups.finishDocument) &&
           Find(library, "cupsCancelJob2", cups.cancelJob2) &&
           Find(library, "cupsLastErrorString", cups.lastErrorString) &&
           Find(library, "cupsGetNamedDest", cups.getNamedDest) && Find(library, "cupsGetOption", cups.getOption) &&
           Find(library, "cupsFreeDests", cups.freeDests) && Find(library, "httpAssembleURIf", cups.assembleUriF) &&
           Find(library, "ippNewRequest", cups.newRequest) && Find(library, "ippAddString", cups.addString) &&
           Find(library, "cupsDoRequest", cups.doRequest) && Find(library, "ippFindAttribute", cups.findAttribute) &&
           Find(library, "ippGetString", cups.getString) &&
           Find(library, "ippGetInteger", cups.getInteger) && Find(library, "ippDelete", cups.deleteIpp);
}

const CupsLibrary* Load() {
    static CupsLibrary cups{};
    // RTLD_NOW resolves the library's undefined functions here, so that one that cannot be
    // resolved fails the load instead of a later call.
    void* library = ::dlopen(kCupsLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // On success the library stays open, because the pointers in the table lead into it.
    if (FindAll(library, cups)) return &cups;
    ::dlclose(library);
    return nullptr;
}

}  // namespace

const CupsLibrary* Cups() {
    static const CupsLibrary* const loaded = Load();
    return loaded;
}

}  // namespace yal::platform
