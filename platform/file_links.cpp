/*
 * Turns both DOS names into host paths and leaves the comparison to SameFileAt.
 */
#include "platform/file_links.hpp"

#include "platform/dos_path.hpp"
#include "platform/file_identity.hpp"

namespace yal::platform {

bool SameFile(std::string_view firstDosName, std::string_view secondDosName) {
    return SameFileAt(HostPath(firstDosName), HostPath(secondDosName));
}

}  // namespace yal::platform
