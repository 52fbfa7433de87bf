/*
 * Reads a directory through the platform layer, filters and sorts what it finds, and joins files
 * and subdirectories into one list of limited length. Files and directories are gathered apart,
 * since the mask and the attribute bits apply to files only.
 */
#include "tui/file_listing.hpp"

#include <algorithm>

#include "tui/draw_buffer.hpp"
#include "tui/file_names.hpp"

namespace yal::tui {
namespace {

namespace attribute = platform::attribute;

void SortByName(std::vector<FileEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const FileEntry& a, const FileEntry& b) { return FileNameLess(a.name, b.name); });
}

bool Listed(const FileEntry& entry, const ListingRequest& request) {
    // Names starting with "." are dropped here, ".." among them; ReadListing adds the parent
    // itself.
    if (IsDirectoryEntry(entry)) return request.withDirectories && !entry.name.empty() && entry.name[0] != '.';
    std::uint8_t special = entry.attributes & (attribute::Hidden | attribute::System);
    // Each special bit a file has must be asked for: a hidden system file stays out when only
    // Hidden is requested.
    return (special & ~request.fileAttributes) == 0 && platform::MatchesDosPattern(entry.name, request.mask);
}

// Adds entries until the limit; false when one had to be left out.
bool AddWithinLimit(std::vector<FileEntry>& to, std::vector<FileEntry>& from, std::size_t limit) {
    for (FileEntry& entry : from) {
        if (to.size() >= limit) return false;
        to.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

bool FileNameLess(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t x = UpperCaseChar(static_cast<std::uint8_t>(a[i]));
        std::uint8_t y = UpperCaseChar(static_cast<std::uint8_t>(b[i]));
        if (x != y) return x < y;
    }
    // With equal letters the shorter name comes first, "AB" before "AB.TXT". Names that differ
    // only in case fall back to their bytes, so that distinct names never count as equal.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

Listing ReadListing(const ListingRequest& request) {
    std::vector<FileEntry> files;
    std::vector<FileEntry> directories;
    for (FileEntry& entry : platform::FindEntries(request.directory + "*.*", attribute::Any)) {
        if (!Listed(entry, request)) continue;
        (IsDirectoryEntry(entry) ? directories : files).push_back(std::move(entry));
    }
    SortByName(files);
    SortByName(directories);
    if (request.withDirectories && !IsDriveRoot(request.directory)) {
        // Added after the sort, so that ".." stays last.
        if (std::optional<FileEntry> parent = platform::EntryOf(request.directory + "..")) directories.push_back(*parent);
    }
    Listing listing;
    // Files take the room first, and once one is left out no directory is tried. With a limit of
    // 3, two files and two directories give three entries and an incomplete listing.
    listing.complete = AddWithinLimit(listing.entries, files, request.entryLimit) &&
                       AddWithinLimit(listing.entries, directories, request.entryLimit);
    return listing;
}

}  // namespace yal::tui
