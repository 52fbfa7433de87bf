#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_identity.hpp"

namespace yal::platform {

// Which directory on which file system: two names of one directory have the same identity.
using DirectoryIdentity = FileIdentity;

struct Subdirectory {
    std::string hostName;  // the name as the host spells it (UTF-8)
    DirectoryIdentity identity;
};

// The identity of the directory at a host path, following a symbolic link only in the
// path's own parts; nothing when it is no directory.
std::optional<DirectoryIdentity> IdentityOfDirectory(const std::string& hostPath);

// The subdirectories of a host directory in the order the directory lists them: real
// directories only (a symbolic link to a directory is not one), "." and ".." left out.
// A directory that cannot be read has none. The path itself is opened without following
// a link in its last part.
std::vector<Subdirectory> ReadSubdirectories(const std::string& hostPath);

}  // namespace yal::platform
