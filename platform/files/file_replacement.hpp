#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/files/file_descriptor.hpp"

namespace yal::platform {

// The steps every replacement of a file shares: its content goes into a new file beside it,
// which is renamed over it only when complete.

// The DOS read-only attribute: no write permission for anyone. Such a file is not replaced.
inline bool IsWriteProtected(const struct stat& info) { return (info.st_mode & 0222) == 0; }

// The new file of a replacement, open for writing. Where the file system can, it has no
// name while it is written (O_TMPFILE), so that a run killed meanwhile leaves nothing
// behind; else, and once named, it is NAME.yal-XXXXXX, a name no one else uses.
struct TemporaryFile {
    FileDescriptor fd;
    std::string name;  // in the directory it was made in; empty while it has none
};

enum class FollowLink { No, Yes };

// The directory a replaced file lies in, held open from the first step of the replacement
// to the last. Every step is taken relative to it, never by path again: a directory that
// is moved or renamed meanwhile gets the whole new file wherever it now is, and a failed
// replacement removes its temporary file from it wherever it now is.
class ReplacementDirectory {
public:
    // The directory of the file at path (the current one for a bare name); the file's own
    // name in it is name(). On failure, error holds the errno.
    static std::optional<ReplacementDirectory> Of(const std::string& path, int& error);
    // The directory of another file: the same open directory when the path names the same
    // one, so that both files stay together whatever happens to the path.
    std::optional<ReplacementDirectory> OfOther(const std::string& path, int& error) const;

    const std::string& name() const { return name_; }

    // The status of a name in the directory, of the link itself or of what it points to.
    bool Stat(const std::string& name, FollowLink follow, struct stat& info) const;
    // The new file beside name(): without a name where the file system can, else created
    // exclusively under its own (O_EXCL, so a name planted there, a symbolic link included,
    // is never opened). It gets the permissions of the file it replaces (old, when there is
    // one), else those a plain creation would give.
    std::optional<TemporaryFile> CreateTemporary(const struct stat* old, int& error) const;
    // Puts the complete temporary file (open as fd, named name) in place of name(): one that
    // has no name yet first gets its NAME.yal-XXXXXX, so that a name exists only for the
    // moment before the rename. 0 or the errno; after a failure name is what is to be
    // removed (empty when nothing is).
    int PutInPlace(int fd, std::string& name) const;
    // PutInPlace for a file the program makes again from its input: the new file and the
    // old one swap names in one step, and the old one is then removed. A rename over an
    // existing file makes some file systems (ext4) write the new file out at once, so that
    // it survives a power cut, which such a file does not need and which takes as long as
    // writing it. Without an old file, or on a file system that cannot swap, it is renamed.
    int SwapInPlace(int fd, std::string& name) const;
    // A second link to the file named from under a new name beside into's name() in
    // into; the name, or none when no link can be made there.
    std::optional<std::string> LinkBeside(const std::string& from, const ReplacementDirectory& into) const;
    // Renames from in this directory to to in into; 0 or the errno.
    int RenameInto(const std::string& from, const ReplacementDirectory& into, const std::string& to) const;
    // Removes the name from the directory; an empty name (a temporary that has none) is left.
    void Remove(const std::string& name) const;
    // The new name reaches the disk with the data, so that after a power failure the file
    // is either the old one or the new one.
    void Sync() const;

private:
    // Gives an unnamed temporary file its NAME.yal-XXXXXX; 0 or the errno.
    int NameTemporary(int fd, std::string& name) const;

    ReplacementDirectory(FileDescriptor fd, std::string path, std::string name)
        : fd_(std::move(fd)), path_(std::move(path)), name_(std::move(name)) {}

    FileDescriptor fd_;
    std::string path_;  // as it was named when opened, to tell another file of it
    std::string name_;
};

}  // namespace yal::platform
