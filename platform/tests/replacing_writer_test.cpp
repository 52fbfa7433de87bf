/*
 * Checks the writer that replaces a file as a whole: what is written stays out of sight until
 * Close, and a writer destroyed before that leaves the directory as it was. The tests work on real
 * files in a temporary directory and compare contents, permissions and the number of entries. Each
 * test runs once for each durability, because the two ways of putting the new file in place must
 * look the same from outside.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/byte_stream.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

// Both kinds of replacement: the one synced before its rename, and the one of a file that
// is made again, whose new file swaps names with the old one.
class ReplacingWriter : public ::testing::TestWithParam<Durability> {
protected:
    // The durability comes from the test parameter, so a test body that opens its writers here
    // covers both kinds.
    Result<std::unique_ptr<ByteWriter>> Replacing(const std::string& dosName) const {
        return ByteWriter::CreateReplacing(dosName, GetParam());
    }
    std::string Dos(const std::string& name) const { return DosNameOf(directory_ / name); }
    // Counts every directory entry, whatever its name, so a leftover temporary file shows without
    // the test knowing what it is called.
    std::size_t FilesInDirectory() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()));
    }
    testing::TemporaryDirectory directory_;
};

TEST_P(ReplacingWriter, TheOldFileStaysUntilTheNewOneIsComplete) {
    testing::WriteHostFile(directory_ / "W.DAT", "edited by the user");
    ::chmod((directory_ / "W.DAT").c_str(), 0640);
    {
        // The inner block ends the writer's life without Close; the checks after it depend on the
        // destructor having run.
        auto writer = Replacing(Dos("W.DAT"));
        ASSERT_TRUE(writer.ok());
        ASSERT_TRUE((*writer)->Write("half of a new").ok());
        EXPECT_EQ(testing::ReadHostFile(directory_ / "W.DAT"), "edited by the user");
    }  // dropped without Close, as a run that failed
    EXPECT_EQ(testing::ReadHostFile(directory_ / "W.DAT"), "edited by the user");
    EXPECT_EQ(FilesInDirectory(), 1u) << "nothing left beside it";

    auto writer = Replacing(Dos("W.DAT"));
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE((*writer)->Write("complete").ok());
    ASSERT_TRUE((*writer)->Close().ok());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "W.DAT"), "complete");
    // The new file is a different file, so the mode 0640 set above has to be carried over to it.
    EXPECT_EQ(fs::status(directory_ / "W.DAT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Where the two files swap names, the old one ends up under the temporary name and has to be
    // removed; otherwise 2 entries would be counted.
    EXPECT_EQ(FilesInDirectory(), 1u);

    // A second name of the old file keeps the old file: only this name gets the new one.
    fs::create_hard_link(directory_ / "W.DAT", directory_ / "ZWEIT.DAT");
    // Writing into the existing file would change both names, since they share one file. Putting a
    // new file under W.DAT leaves ZWEIT.DAT with the old content.
    auto again = Replacing(Dos("W.DAT"));
    ASSERT_TRUE(again.ok());
    ASSERT_TRUE((*again)->Write("newer").ok());
    ASSERT_TRUE((*again)->Close().ok());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "W.DAT"), "newer");
    EXPECT_EQ(testing::ReadHostFile(directory_ / "ZWEIT.DAT"), "complete");
    EXPECT_EQ(FilesInDirectory(), 2u);
}

TEST_P(ReplacingWriter, NewFilesLinksAndNamesThatAreNoFiles) {
    {
        auto fresh = Replacing(Dos("NEU.DAT"));
        ASSERT_TRUE(fresh.ok());
    }
    EXPECT_FALSE(fs::exists(directory_ / "NEU.DAT")) << "a run that fails at once leaves no empty file";

    testing::WriteHostFile(directory_ / "real.dat", "old");
    fs::create_symlink(directory_ / "real.dat", directory_ / "link.dat");
    // The link has to be resolved first: a rename onto link.dat itself would put a plain file in
    // its place and leave real.dat old.
    auto linked = Replacing(Dos("link.dat"));
    ASSERT_TRUE(linked.ok());
    ASSERT_TRUE((*linked)->Write("new").ok());
    ASSERT_TRUE((*linked)->Close().ok());
    EXPECT_TRUE(fs::is_symlink(directory_ / "link.dat"));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "real.dat"), "new");

    testing::WriteHostFile(directory_ / "FEST.DAT", "write-protected");
    ::chmod((directory_ / "FEST.DAT").c_str(), 0444);
    // A rename needs write permission for the directory, not for the file it replaces, so the
    // file's own mode has to be checked when the writer is created.
    EXPECT_FALSE(Replacing(Dos("FEST.DAT")).ok());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "FEST.DAT"), "write-protected");

    fs::create_directory(directory_ / "ORDNER");
    EXPECT_FALSE(Replacing(Dos("ORDNER")).ok());
    EXPECT_TRUE(fs::is_directory(directory_ / "ORDNER"));
    // An output is a file: a device, also behind a link of the user's own, is neither
    // written nor replaced.
    fs::create_symlink("/dev/null", directory_ / "null.dat");
    for (const char* name : {"/dev/null", "null.dat"}) {
        // The device path goes in as a host path, while the link needs its DOS name within the
        // test directory.
        auto device = Replacing(name[0] == '/' ? name : Dos(name));
        ASSERT_FALSE(device.ok()) << name;
        EXPECT_NE(device.error().message.find("ist keine Datei"), std::string::npos) << device.error().message;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

INSTANTIATE_TEST_SUITE_P(Durability, ReplacingWriter, ::testing::Values(Durability::Synced, Durability::Remade),
                         [](const auto& info) { return info.param == Durability::Synced ? "Synced" : "Remade"; });

}  // namespace
}  // namespace yal::platform
