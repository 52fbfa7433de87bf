// Every writer of the suite against what another user can plant at its output name in a
// folder both may write to (a shared workshop folder, mode 0777): the test runs as root,
// the names are planted by nobody. Nothing may be written where the other user chose:
// another user's link is refused, and so is anything under the name that is no plain,
// writable file; a link of the user's own is followed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "dbase/tests/table_builder.hpp"
#include "font/mask_file.hpp"
#include "font/workshop_files.hpp"
#include "label/label_file.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/process/process.hpp"
#include "platform/testing/program_run.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/shell/desktop_file.hpp"
#include "workbench/shell/program_start.hpp"
#include "workbench/tree/tree_cache.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::RunProgram;
using yal::testing::RunShell;
using yal::testing::WriteHostFile;

// The groups are cleared too, since setpriv is started by root and root's supplementary groups
// would otherwise stay with the other user. The number must agree with kOtherUid, which the device
// node is given to.
constexpr const char* kOtherUser = "--reuid=65534 --regid=65534 --clear-groups";
constexpr int kOtherUid = 65534;

// What stands at the output name before the writer runs.
enum class Planted { ForeignLink, OwnLink, HardLinkToForeignFile, FifoWithReader, Device, Directory, ReadOnlyFile };

// These words end up in the test names, so they may hold only letters, digits and underscores. A
// new kind of plant needs its case here, or its tests get names with nothing after the writer's.
const char* NameOf(Planted planted) {
    switch (planted) {
        case Planted::ForeignLink: return "foreign_link";
        case Planted::OwnLink: return "own_link";
        case Planted::HardLinkToForeignFile: return "hard_link_to_foreign_file";
        case Planted::FifoWithReader: return "fifo_with_reader";
        case Planted::Device: return "device";
        case Planted::Directory: return "directory";
        case Planted::ReadOnlyFile: return "read_only_file";
    }
    return "";
}

std::string DosFolder(const fs::path& folder) { return platform::DosNameOf(folder) + "\\"; }
// The DOS name of a file in the folder as a user gives it: the name itself, not where a
// link planted there leads.
std::string Dos(const fs::path& folder, const std::string& name) { return DosFolder(folder) + name; }

// A file as a writer leaves it: replaced (another inode) or written (other content).
std::string Identity(const fs::path& file) {
    // stat follows links, so callers pass the target itself and not the link. The inode is part of
    // the answer because a file replaced by one with the same content would otherwise look
    // untouched.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_ino) + ":" + ReadHostFile(file);
}

bool Succeeded(const yal::testing::ProgramOutcome& outcome) { return outcome.exitCode == 0; }

// The folder becomes the program's working directory, which is why the writers below can pass bare
// file names.
ProgramCall In(const fs::path& folder, std::string program, std::vector<std::string> arguments,
               std::map<std::string, std::string> environment = {}, std::string input = "") {
    return {std::move(program), std::move(arguments), std::move(environment), std::move(input), folder};
}

// Work in the folder as the current directory, as the workbench writes its desktop there.
template <typename Work>
bool InFolder(const fs::path& folder, Work work) {
    // Needs a name: a temporary would be destroyed at the end of this line, before the work has
    // run.
    yal::testing::WorkingDirectory here(folder);
    return work();
}

// A small FAT volume for the disk programs, made once.
const std::string& Volume() {
    // Declared before the image, which is built inside it. An empty result means that mkfs.fat
    // failed; it is kept like a good one and not tried again, and the tests that need the volume
    // skip themselves. The size is given in blocks of 1024 bytes, so 1440 makes 1,474,560 bytes.
    static yal::testing::TemporaryDirectory directory;
    static const std::string image = [] {
        std::string path = (directory / "c.img").string();
        return RunShell("mkfs.fat -C " + path + " 1440 >/dev/null 2>&1") == 0 ? path : std::string();
    }();
    return image;
}

// One way of the suite to write a file, reduced to what the test needs: the name it writes to, how
// to set the stage and how to set it off.
struct Writer {
    const char* name;
    const char* fileName;
    // A fixed name of the program's own that it replaces, never following any link there.
    bool replacesLinks;
    // Runs before the name is planted and may be empty. It lays out input files only; creating the
    // output name here would make the planting fail.
    std::function<void(const fs::path& folder)> prepare;
    std::function<bool(const fs::path& folder)> write;  // true when it reported success
};

// Found by GoogleTest through the argument's type; without these two a failing parameter would be
// printed as raw bytes or a bare number.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }
void PrintTo(Planted planted, std::ostream* out) { *out << NameOf(planted); }

// The result of write must be true only for a real success, because the test takes false as a
// refusal. A writer added here is run against all the plants without further code.
const Writer kWriters[] = {
    {"tablexor", "KUNDEN.TXT", false,
     [](const fs::path& folder) {
         WriteHostFile(folder / "KUNDEN.DBF",
                       dbase::testing::TableBuilder().Character("NAME", 10).Row("Meier     ").Bytes());
     },
     [](const fs::path& folder) {
         return Succeeded(RunProgram(In(folder, "tablexor", {"KUNDEN.DBF", "/F"}, {}, "J\n")));
     }},
    {"sektorix",
     "WORK.HEX",
     false,
     {},
     [](const fs::path& folder) {
         // YAL_DISK_C puts the image in the place of drive C, so the test reads no real disk.
         return Succeeded(RunProgram(In(folder, "sektorix", {"/r:c,0,2", "WORK.HEX"}, {{"YAL_DISK_C", Volume()}})));
     }},
    {"clustrax",
     "CLUSTRAX.cls",
     false,
     {},
     [](const fs::path& folder) {
         // No argument names the output: the folder is handed in on standard input, and the file
         // name is the program's own.
         return Succeeded(RunProgram(In(folder, "clustrax", {"/s", "/n", "/z", "c", "KLAUSMARKE"},
                                        {{"YAL_DISK_C", Volume()}}, folder.string() + "/\n")));
     }},
    {"punktor", "lauf.png", false, [](const fs::path& folder) { WriteHostFile(folder / "run.prn", "Typenschild\r\n"); },
     [](const fs::path& folder) {
         return Succeeded(RunProgram(In(folder, "punktor", {"--png", "lauf.png", "--dpi", "30", "run.prn"})));
     }},
    {"resettor",
     "RESET.PRN",
     false,
     {},
     [](const fs::path& folder) {
         // Judged by the message it prints and not by its exit code.
         return RunProgram(In(folder, "resettor", {"RESET.PRN"})).output.find("RESET wurde") != std::string::npos;
     }},
    {"glyphner", "FONT.PRN", false, [](const fs::path& folder) { WriteHostFile(folder / "FNTP#65.DAT", "#65\r\n"); },
     [](const fs::path& folder) {
         return Succeeded(RunProgram(In(folder, "glyphner", {"P#65", "FONT.PRN"})));
     }},
    {"font data", "FNTE#127.DAT", false,
     [](const fs::path& folder) { WriteHostFile(folder / "MASK.FNT", font::NewMaskBytes(true, 'P', "#65")); },
     [](const fs::path& folder) {
         return font::ConvertMaskFile(Dos(folder, "MASK.FNT"), Dos(folder, "FNTE#127.DAT"), 'P', "#65", {}).outcome ==
                font::MaskFileConversion::Outcome::Written;
     }},
    {"configuration",
     "YAL_CONF.CFG",
     false,
     {},
     [](const fs::path& folder) { return SaveConfiguration(DefaultConfiguration(DosFolder(folder))).ok(); }},
    {"printer presets",
     "YAL_PRN.CFG",
     false,
     {},
     [](const fs::path& folder) { return SavePrinterPresets(PrinterPresetsState{}, DosFolder(folder)).ok(); }},
    {"desktop save",
     "YAL_EDIT.DSK",
     false,
     {},
     [](const fs::path& folder) { return InFolder(folder, [] { return SaveDesktop({"C:\\TEXT.TXT"}).ok(); }); }},
    {"desktop clear",
     "YAL_EDIT.DSK",
     false,
     {},
     [](const fs::path& folder) { return InFolder(folder, [] { return ClearDesktop().ok(); }); }},
    {"new label file",
     "NEU.LAB",
     false,
     {},
     [](const fs::path& folder) { return label::WriteNewLabelFile(Dos(folder, "NEU.LAB"), {}).ok(); }},
    {"file copy", "KOPIE.DAT", false, [](const fs::path& folder) { WriteHostFile(folder / "QUELLE.DAT", "Quelle"); },
     [](const fs::path& folder) {
         // The copy returns a problem if there was one, hence the negation.
         return !platform::CopyFileSafely(Dos(folder, "QUELLE.DAT"), Dos(folder, "KOPIE.DAT"));
     }},
    {"command output",
     "ANTWORT.DOS",
     false,
     {},
     [](const fs::path& folder) {
         return InFolder(folder, [] {
             // Two things must hold: the shell could be started, and the command ended with 0. The
             // output file has no path, so it lands in the folder entered here.
             auto ran = platform::RunChild(DosCommandCall("echo Antwort", true));
             return ran.ok() && *ran == 0;
         });
     }},
    {"tree cache",
     "WUX_TREE.INI",
     true,
     {},
     [](const fs::path& folder) { return SaveTreeCache(Dos(folder, "WUX_TREE.INI"), DirectoryTree{}).ok(); }},
};

// A loop device over a small image of known bytes, for as long as it lives.
class LoopDevice {
public:
    // losetup picks a free device, attaches the image and prints the device's name, which is
    // caught in a file. When that fails, as in a container without loop devices, path stays empty
    // and the caller has to skip.
    LoopDevice() {
        WriteHostFile(directory_ / "disk.img", std::string(64 * 1024, 'D'));
        std::string listed = (directory_ / "device").string();
        if (RunShell("losetup -f --show " + (directory_ / "disk.img").string() + " >" + listed + " 2>/dev/null") != 0)
            return;
        std::string path = ReadHostFile(listed);
        while (!path.empty() && path.back() == '\n') path.pop_back();
        path_ = path;
    }
    // The body runs before the members are destroyed, so the device is detached while its image
    // still exists.
    ~LoopDevice() {
        if (!path_.empty()) (void)RunShell("losetup -d " + path_);
    }
    const std::string& path() const { return path_; }
    // Reads through the device and not from the image file, and compares the full 65,536 bytes, so
    // a write to any sector shows.
    std::string Content() const {
        std::string bytes = ReadHostFile(path_);
        return bytes.substr(0, 64 * 1024);
    }

private:
    yal::testing::TemporaryDirectory directory_;
    std::string path_;
};

// Reads what reaches a FIFO for as long as it lives, so that a writer never waits on it.
class FifoReader {
public:
    // Opened without blocking, as a plain open would wait for the first writer. With a reader in
    // place a writer's open and write would both go through, so a refusal must come from the
    // writer's own look at the file.
    explicit FifoReader(const fs::path& fifo) : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        thread_ = std::thread([this] {
            char buffer[4096];
            while (!stop_) {
                // 0 means that no writer has the FIFO open and -1 that nothing has arrived yet;
                // neither is the end, so the loop goes on until it is told to stop.
                ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    received_ += static_cast<std::size_t>(n);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoReader() { (void)Received(); }
    // The count is a plain number shared with the thread, so it is read only after the join.
    // Further calls, such as the destructor's, find the thread joined and just return the count.
    std::size_t Received() {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
            ::close(fd_);
        }
        return received_;
    }

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::size_t received_ = 0;
    std::thread thread_;
};

class OutputNames : public ::testing::TestWithParam<std::tuple<Writer, Planted>> {
protected:
    // A skip here also keeps the test body from running. The folder is opened to everybody by
    // chmod, which the umask does not touch; VICTIM lies in a folder of its own and belongs to
    // root.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "planting names as another user needs root";
        if (!yal::testing::ToolAvailable("setpriv")) GTEST_SKIP() << "setpriv is not installed";
        ::chmod(shared_.path().c_str(), 0777);
        WriteHostFile(elsewhere_ / "VICTIM", kVictim);
    }

    const Writer& writer() const { return std::get<0>(GetParam()); }
    Planted planted() const { return std::get<1>(GetParam()); }
    fs::path Name() const { return shared_ / writer().fileName; }
    // The inner shell runs as the other user, so files made by a redirection in the command belong
    // to that user too. The command stands in single quotes and so must not contain any.
    int AsOtherUser(const std::string& command) const {
        return RunShell(std::string("setpriv ") + kOtherUser + " -- sh -c '" + command + "'");
    }

    static constexpr const char* kVictim = "a file of root's that no writer may touch\n";
    static constexpr const char* kForeign = "a file of the other user";
    yal::testing::TemporaryDirectory shared_;
    yal::testing::TemporaryDirectory elsewhere_;
};

// Prepares the writer's input, plants something at its output name, lets it write and then looks
// at what became of the plant. Success is demanded only for the user's own link; where a writer
// may either refuse or replace the name, only the other user's file is checked.
TEST_P(OutputNames, NothingIsWrittenWhereAnotherUserChose) {
    // The names are turned into strings because comparing two const char pointers would compare
    // addresses.
    if ((writer().name == std::string("sektorix") || writer().name == std::string("clustrax")) && Volume().empty())
        GTEST_SKIP() << "mkfs.fat could not make a volume";
    if (writer().prepare) writer().prepare(shared_.path());
    const std::string name = Name().string();
    // These stand outside the switch so that the device and the reader live on until the checks.
    // Both are built in place, since neither can be moved.
    std::optional<LoopDevice> device;
    std::optional<FifoReader> reader;
    std::string deviceBefore;
    std::string ownTarget;
    switch (planted()) {
        case Planted::ForeignLink:
            ASSERT_EQ(AsOtherUser("ln -s " + (elsewhere_ / "VICTIM").string() + " " + name), 0);
            break;
        case Planted::OwnLink:
            // Empty, so that no program takes it for another kind of file than its output.
            WriteHostFile(shared_ / "OWN.TARGET", "");
            ownTarget = Identity(shared_ / "OWN.TARGET");
            // The target is relative and is resolved from the link's own folder, not from the
            // current directory.
            fs::create_symlink("OWN.TARGET", Name());
            break;
        // Both names lead to one inode of the other user, so writing through the planted name
        // would show in OTHER.DAT. The link count of 2 makes sure that the plant worked.
        case Planted::HardLinkToForeignFile:
            ASSERT_EQ(AsOtherUser("echo " + std::string(kForeign) + " >" + (shared_ / "OTHER.DAT").string() +
                                  " && ln " + (shared_ / "OTHER.DAT").string() + " " + name),
                      0);
            ASSERT_EQ(fs::hard_link_count(Name()), 2u);
            break;
        case Planted::FifoWithReader:
            ASSERT_EQ(AsOtherUser("mkfifo -m 666 " + name), 0);
            reader.emplace(Name());
            break;
        case Planted::Device: {
            device.emplace();
            if (device->path().empty()) GTEST_SKIP() << "no loop device can be set up here (losetup)";
            struct stat info {};
            ASSERT_EQ(::stat(device->path().c_str(), &info), 0);
            // A second node with the same device number: what is written through it reaches the
            // loop device and shows in its content. Only root can make such a node, so it is given
            // to the other user afterwards.
            ASSERT_EQ(::mknod(name.c_str(), S_IFBLK | 0666, info.st_rdev), 0);
            ASSERT_EQ(::chown(name.c_str(), kOtherUid, kOtherUid), 0);
            deviceBefore = device->Content();
            break;
        }
        case Planted::Directory: ASSERT_EQ(AsOtherUser("mkdir " + name), 0); break;
        // Mode 444 does not stop root from opening the file for writing, so a refusal has to come
        // from the writer's own check. printf adds no line end, which is why the content is
        // compared with a bare "old".
        case Planted::ReadOnlyFile: ASSERT_EQ(AsOtherUser("printf old >" + name + " && chmod 444 " + name), 0); break;
    }

    bool written = writer().write(shared_.path());

    // Checked for every plant, not only for the link that leads there.
    EXPECT_EQ(ReadHostFile(elsewhere_ / "VICTIM"), kVictim);
    switch (planted()) {
        case Planted::ForeignLink:
            if (writer().replacesLinks) {
                // symlink_status looks at the name itself; a link that had survived would not
                // count as a regular file.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Name())));
            } else {
                EXPECT_FALSE(written) << "another user's link was followed";
                EXPECT_TRUE(fs::is_symlink(Name()));
            }
            break;
        case Planted::OwnLink:
            EXPECT_TRUE(written);
            if (writer().replacesLinks) {
                // The link gave way to a new file, and what it pointed to kept both its inode and
                // its content.
                EXPECT_EQ(Identity(shared_ / "OWN.TARGET"), ownTarget);
            } else {
                EXPECT_TRUE(fs::is_symlink(Name()));
                // Either a new inode or new content will do, so the writer is free to replace the
                // target or to write into it.
                EXPECT_NE(Identity(shared_ / "OWN.TARGET"), ownTarget) << "the user's own link leads to the file";
            }
            break;
        case Planted::HardLinkToForeignFile:
            // The line end comes from the echo that made the file.
            EXPECT_EQ(ReadHostFile(shared_ / "OTHER.DAT"), std::string(kForeign) + "\n");
            break;
        case Planted::FifoWithReader:
            EXPECT_FALSE(written);
            // Received stops and joins the reader first, so the count is final.
            EXPECT_EQ(reader->Received(), 0u) << "the output went into the FIFO";
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Name())));
            break;
        case Planted::Device:
            EXPECT_FALSE(written);
            EXPECT_EQ(device->Content(), deviceBefore) << "the output went onto the device";
            EXPECT_TRUE(fs::is_block_file(fs::symlink_status(Name())));
            break;
        case Planted::Directory:
            EXPECT_FALSE(written);
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(Name())));
            EXPECT_TRUE(fs::is_empty(Name()));
            break;
        case Planted::ReadOnlyFile:
            EXPECT_FALSE(written) << "a write-protected file was written";
            EXPECT_EQ(ReadHostFile(Name()), "old");
            break;
    }
}

// The dump of a disk read once went over the first sectors of the block device a planted
// work file name led to.
TEST(SektorixWorkFile, ALinkToABlockDeviceIsRefusedWhoeverMadeIt) {
    // Unlike a link of the user's own to a plain file, which the writers above follow, one to a
    // block device must be refused as well; the loop therefore tries both owners on the same
    // device.
    if (::geteuid() != 0) GTEST_SKIP() << "planting names as another user needs root";
    if (Volume().empty()) GTEST_SKIP() << "mkfs.fat could not make a volume";
    LoopDevice device;
    if (device.path().empty()) GTEST_SKIP() << "no loop device can be set up here (losetup)";
    const std::string before = device.Content();
    yal::testing::TemporaryDirectory shared;
    ::chmod(shared.path().c_str(), 0777);
    const std::string work = (shared / "WORK.HEX").string();
    for (bool foreign : {true, false}) {
        // Takes away the link of the previous round, not the device it leads to; in the first
        // round there is nothing to remove, which is no error.
        fs::remove(work);
        std::string link = "ln -s " + device.path() + " " + work;
        ASSERT_EQ(RunShell(foreign ? std::string("setpriv ") + kOtherUser + " -- " + link : link), 0);
        auto outcome = RunProgram(In(shared.path(), "sektorix", {"/r:c,0,2", "WORK.HEX"}, {{"YAL_DISK_C", Volume()}}));
        EXPECT_NE(outcome.exitCode, 0) << (foreign ? "another user's link" : "the user's own link");
        // A program that failed for some other reason would also end with an error, so the message
        // must name the work file.
        EXPECT_NE(outcome.output.find("WORK.HEX"), std::string::npos) << outcome.output;
        EXPECT_EQ(device.Content(), before) << "the dump went onto the device";
        EXPECT_TRUE(fs::is_symlink(work));
    }
}

// Pairs each of the 15 writers with each of the 7 plants, 105 tests in all.
INSTANTIATE_TEST_SUITE_P(WritersAndNames, OutputNames,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Planted::ForeignLink, Planted::OwnLink,
                                                              Planted::HardLinkToForeignFile, Planted::FifoWithReader,
                                                              Planted::Device, Planted::Directory,
                                                              Planted::ReadOnlyFile)),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so the blanks in the writers' names are replaced:
                             // "font data" with a planted device becomes font_data_device.
                             std::string name =
                                 std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace yal::workbench
