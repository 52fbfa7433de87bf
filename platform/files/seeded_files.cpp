/*
 * Seeds shipped files into a user's directory by comparing up to three checksums per file: the
 * shipped bytes, the bytes on disk and the one recorded at the last seeding. A caller reads the
 * SeedRecord first, passes it through each SeedShippedFile call and then calls WriteIfChanged, or
 * the next run would not know what was seeded. Failures are not reported: the record entry stays
 * as it was, so a later run tries that file again. Names of files put beside the user's wait in
 * one process-wide list, which is not locked.
 */
#include "platform/files/seeded_files.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/files/host_path_files.hpp"
#include "platform/files/safe_file_save.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

constexpr const char* kNewVersionSuffix = ".NEU";

std::vector<std::string>& PendingNewVersions() {
    static std::vector<std::string> names;
    return names;
}

// The copy goes to a name of its own first; link() then gives it the real name only if
// that name is still free, so neither a half copy nor a file of the user's is ever seen
// under it.
bool CopyIntoFreeName(const fs::path& source, const fs::path& target) {
    std::error_code error;
    // mkstemp() overwrites the six X in place, and the name lies beside the target because link()
    // cannot cross file systems.
    std::string temporary = target.string() + ".yal-seed-XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    close(descriptor);
    // mkstemp() has already made the file, so without overwrite_existing the copy would fail.
    bool linked = fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error) &&
                  link(temporary.c_str(), target.c_str()) == 0;
    // After a successful link() this drops only the second name; the data stays under the target.
    unlink(temporary.c_str());
    return linked;  // a link() that fails found the name taken meanwhile: the user's file stays
}

bool Replace(const fs::path& target, const std::string& bytes) { return !SaveHostFileSafely(target.string(), bytes); }

}  // namespace

std::string ContentChecksum(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // As unsigned char, a byte above 0x7F is not sign-extended into the upper bits.
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    char text[17];
    // Zero padding keeps the length at 16, which Read relies on to find the blank.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

SeedRecord SeedRecord::Read(const fs::path& home) {
    SeedRecord record;
    auto bytes = ReadHostPath((home / kSeedRecordName).string());
    if (!bytes) return record;
    std::istringstream lines(*bytes);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t blank = line.find(' ');
        // Only the first blank separates, so a name may contain blanks itself; lines of another
        // shape are skipped.
        if (blank == 16 && blank + 1 < line.size()) record.checksums_[line.substr(blank + 1)] = line.substr(0, blank);
    }
    return record;
}

void SeedRecord::WriteIfChanged(const fs::path& home) const {
    if (!changed_) return;
    std::string text;
    for (const auto& [name, checksum] : checksums_) text += checksum + " " + name + "\n";
    Replace(home / kSeedRecordName, text);
}

const std::string* SeedRecord::ChecksumOf(const std::string& name) const {
    auto found = checksums_.find(name);
    return found == checksums_.end() ? nullptr : &found->second;
}

void SeedRecord::Set(const std::string& name, const std::string& checksum) {
    std::string& kept = checksums_[name];
    if (kept == checksum) return;
    kept = checksum;
    changed_ = true;
}

void SeedShippedFile(const fs::path& source, const fs::path& target, const std::string& name, SeedRecord& record,
                     std::vector<std::string>& newVersionsBeside) {
    auto shipped = ReadHostPath(source.string());
    if (!shipped) return;
    const std::string shippedSum = ContentChecksum(*shipped);
    std::error_code error;
    // symlink_status does not follow links, so even a dangling link counts as present and is left
    // alone.
    fs::file_type there = fs::symlink_status(target, error).type();
    if (there == fs::file_type::not_found) {
        if (CopyIntoFreeName(source, target)) record.Set(name, shippedSum);
        return;
    }
    if (there != fs::file_type::regular) return;
    const std::string* seeded = record.ChecksumOf(name);
    if (seeded && *seeded == shippedSum) return;  // nothing new since the last seeding
    auto current = ReadHostPath(target.string());
    if (!current) return;
    const std::string currentSum = ContentChecksum(*current);
    // With A recorded and B shipped: a copy still A is replaced by B, while an edited copy C stays
    // and B goes to NAME.NEU. Either way B is recorded, so the next start stops at the check above
    // and does not write it again.
    if (currentSum == shippedSum) {
        record.Set(name, shippedSum);
    } else if (seeded && currentSum == *seeded) {
        if (Replace(target, *shipped)) record.Set(name, shippedSum);
    } else if (Replace(target.string() + kNewVersionSuffix, *shipped)) {
        // The user's own version (or one from before there was a record) is theirs to keep.
        record.Set(name, shippedSum);
        newVersionsBeside.push_back(name + kNewVersionSuffix);
    }
}

std::vector<std::string> TakeNewVersionsBeside() { return std::exchange(PendingNewVersions(), {}); }

void NoteNewVersionsBeside(const std::vector<std::string>& names) {
    PendingNewVersions().insert(PendingNewVersions().end(), names.begin(), names.end());
}

}  // namespace yal::platform
