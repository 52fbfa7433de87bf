#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/dos_find.hpp"

namespace yal::tui {

using FileEntry = platform::DirectoryEntry;

inline bool IsDirectoryEntry(const FileEntry& entry) {
    return (entry.attributes & platform::attribute::Directory) != 0;
}

// What a file list shows of a directory.
struct ListingRequest {
    std::string directory;  // full DOS form, ending with "\"
    std::string mask;       // "*.*", "*.TXT"
    // Hidden and system files are listed only when these bits ask for them; plain and
    // read-only files always are.
    std::uint8_t fileAttributes = platform::attribute::ReadOnly | platform::attribute::Archive;
    bool withDirectories = true;
    // Entries beyond this many are left out and the listing counts as incomplete.
    std::size_t entryLimit = 50000;
};

struct Listing {
    std::vector<FileEntry> entries;
    bool complete = true;
};

// The files matching the mask, then (when asked for) the subdirectories whose names do not
// begin with ".", then ".." unless the directory is a drive root. Each group is sorted by
// name without regard to letter case.
Listing ReadListing(const ListingRequest& request);

// Names compared as the file list sorts them: upper case, umlauts included.
bool FileNameLess(const std::string& a, const std::string& b);

}  // namespace yal::tui
