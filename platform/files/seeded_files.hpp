#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace yal::platform {

// The file in a user's program directory that names every file seeded into it from the
// shipped data, with the checksum of the version seeded, so that a later start can tell a
// file the user never changed from one they did.
inline constexpr const char* kSeedRecordName = "YAL_SEED.LST";

// A checksum of a file's bytes (64-bit FNV-1a as 16 hexadecimal digits): enough to see a
// change, not meant to stand against anyone who forges one.
std::string ContentChecksum(const std::string& bytes);

class SeedRecord {
public:
    // The record of home; empty when there is none yet (or it cannot be read).
    static SeedRecord Read(const std::filesystem::path& home);
    // Writes it back (replaced safely) when something in it changed.
    void WriteIfChanged(const std::filesystem::path& home) const;

    const std::string* ChecksumOf(const std::string& name) const;
    void Set(const std::string& name, const std::string& checksum);

private:
    std::map<std::string, std::string> checksums_;  // relative name with "/" -> checksum
    bool changed_ = false;
};

// Brings one shipped file into the user's directory under its relative name:
//  missing there            the shipped file is copied, complete or not at all;
//  as seeded, a new version the user's unchanged copy is replaced by it (safely);
//  changed by the user      it stays, and the new version goes beside it as NAME.NEU,
//                           whose name is added to newVersionsBeside;
//  anything but a file      (a link, a directory) is the user's and left alone.
// A version already seeded, or one the user's copy already equals, changes nothing.
void SeedShippedFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::string& name, SeedRecord& record,
                     std::vector<std::string>& newVersionsBeside);

// The NAME.NEU files this run's seeding has put beside the user's changed files (relative
// names), handed out once so that the notice is shown once.
std::vector<std::string> TakeNewVersionsBeside();
void NoteNewVersionsBeside(const std::vector<std::string>& names);

}  // namespace yal::platform
