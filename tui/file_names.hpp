#pragma once

#include <string>
#include <string_view>

namespace yal::tui {

// DOS file names as the file dialog takes them apart (CP437, "\" between the parts).

// A name expanded to its full form against a directory: drive, path from the root, "." and
// ".." resolved, "/" turned into "\". A relative name without a drive, or with the
// directory's drive, starts at that directory; with the drive of the current directory
// there; with another drive at that drive's root. An empty name stays empty.
std::string ExpandFileName(std::string_view name, std::string_view baseDirectory);

bool HasWildcards(std::string_view name);
// A name the host can hold: no control characters and none of " < > |, and a last part.
// The length is for the host to judge.
bool IsValidFileName(std::string_view name);
// Everything up to and including the last "\" (or the drive's colon), and the rest.
std::string DirectoryPart(std::string_view name);
std::string NamePart(std::string_view name);
// "C:\": a directory without a parent.
bool IsDriveRoot(std::string_view directory);

// The mark a name cut for space ends in (code page 437 has no ellipsis: ») and the one a
// path cut at its front begins with («).
inline constexpr char kCutAtEnd = '\xAF';
inline constexpr char kCutAtFront = '\xAE';
// A name in at most width cells: whole where it fits, else cut and ending in kCutAtEnd
// (a directory's "\" stays last), so that a cut name is never taken for a whole one.
std::string FittedName(std::string_view name, int width);
// A path in at most width cells: whole where it fits, else its end (where its last parts
// are) behind kCutAtFront.
std::string FittedPath(std::string_view path, int width);

}  // namespace yal::tui
