// The workbench's files that a user keeps (the configuration, the desktop, a new label
// file from the label workshop, the file manager's copies and its tree cache): a kill
// during the write, a full disk, a write-protected
// directory or one that has vanished must leave the old file whole or the new one
// complete, and a failure must be reported, never taken for a save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "label/label_file.hpp"
#include "platform/dos_path.hpp"
#include "platform/file_copy.hpp"
#include "platform/testing/writer_faults.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/desktop_file.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/tree/tree_cache.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

// One writer: the file it writes in a directory, and the write itself (true when it
// reported success).
struct Writer {
    const char* name;
    const char* fileName;
    std::function<bool(const fs::path& directory)> write;
};

std::string DosDirectory(const fs::path& directory) { return platform::DosNameOf(directory) + "\\"; }

Configuration SomeConfiguration(const fs::path& directory) {
    Configuration configuration = DefaultConfiguration(DosDirectory(directory));
    configuration.FileMask = "*.LAB";
    configuration.MacroFileName = std::string(79, 'M');
    return configuration;
}

std::array<std::string, label::kHeaderCount> SomePresets() {
    std::array<std::string, label::kHeaderCount> values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(i * 7);
    return values;
}

// The file the copies are made of, large enough for a copy to take a while.
const fs::path& CopySource() {
    static yal::testing::TemporaryDirectory directory;
    static const fs::path source = [] {
        std::string bytes(2 << 20, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
        WriteHostFile(directory / "QUELLE.DAT", bytes);
        return directory / "QUELLE.DAT";
    }();
    return source;
}

// A tree of a few thousand directories, three levels deep.
DirectoryTree SomeTree() {
    DirectoryTree tree;
    for (int n = 0; n < 3000; ++n)
        tree.items.push_back({"VERZ" + std::to_string(n), static_cast<std::uint8_t>(1 + n % 3), 0, 0});
    NumberRows(tree.items);
    SetConnectors(tree.items);
    return tree;
}

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const Writer kWriters[] = {
    {"configuration", "YAL_CONF.CFG",
     [](const fs::path& directory) { return SaveConfiguration(SomeConfiguration(directory)).ok(); }},
    {"desktop", "YAL_EDIT.DSK",
     [](const fs::path& directory) {
         // The desktop file is written into the current directory; one that has vanished
         // stays the current one.
         std::error_code error;
         fs::path saved = fs::current_path(error);
         fs::current_path(directory, error);
         bool written = SaveDesktop(std::vector<std::string>(99, std::string(64, 'D'))).ok();
         fs::current_path(saved, error);
         return written;
     }},
    {"new label file", "NEU.LAB",
     [](const fs::path& directory) {
         return label::WriteNewLabelFile(DosDirectory(directory) + "NEU.LAB", SomePresets()).ok();
     }},
    {"file manager copy", "KOPIE.DAT",
     [](const fs::path& directory) {
         return !platform::CopyFileSafely(platform::DosNameOf(CopySource()), DosDirectory(directory) + "KOPIE.DAT");
     }},
    {"tree cache", "WUX_TREE.INI",
     [](const fs::path& directory) { return SaveTreeCache(DosDirectory(directory) + "WUX_TREE.INI", SomeTree()).ok(); }},
    {"printer presets", "YAL_PRN.CFG",
     [](const fs::path& directory) {
         ProgramDir = DosDirectory(directory);
         Presets.DriverName = "DEUTSCH.DRV";
         Presets.PresetPort = "LPT2";
         return SavePrinterPresets().ok();
     }},
};

class WorkbenchFileFaults : public ::testing::TestWithParam<Writer> {
protected:
    static constexpr const char* kOld = "the file as it was\r\n";

    fs::path File(const fs::path& directory) const { return directory / GetParam().fileName; }
    // The new content, from one write that is let finish.
    std::string NewContent(const fs::path& directory) {
        EXPECT_TRUE(GetParam().write(directory));
        return ReadHostFile(File(directory));
    }
    void ExpectNothingLeftBeside(const fs::path& directory, std::vector<std::string> expected) {
        expected.push_back(GetParam().fileName);
        EXPECT_EQ(LeftoverNames(directory, expected), std::vector<std::string>{});
    }

    yal::testing::TemporaryDirectory directory_;
};

TEST_P(WorkbenchFileFaults, AKilledWriteLeavesTheOldFileOrTheWholeNewOne) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    std::string fresh = NewContent(work);
    auto write = [&] { GetParam().write(work); };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(write, std::chrono::seconds(10)); });
    WriteHostFile(File(work), kOld);
    yal::testing::KillLoop(
        200, span, [&](auto delay) { return yal::testing::RunKilledAfter(write, delay); },
        [&] {
            EXPECT_TRUE(HoldsOneOf(File(work), kOld, fresh));
            EXPECT_EQ(yal::testing::RemoveLeftovers(work, {GetParam().fileName}), std::vector<std::string>{});
            WriteHostFile(File(work), kOld);
        });
}

TEST_P(WorkbenchFileFaults, AFullDiskIsReportedAndKeepsTheOldFile) {
    ScratchDisk disk(16 * 1024);
    WriteHostFile(File(disk.path()), kOld);
    (void)CopySource();  // made before the disk is full
    disk.Fill();
    EXPECT_FALSE(disk.Writing([&] { return GetParam().write(disk.path()); }));
    EXPECT_EQ(ReadHostFile(File(disk.path())), kOld);
    ExpectNothingLeftBeside(disk.path(), {"FILLER"});
}

TEST_P(WorkbenchFileFaults, AReadOnlyDirectoryIsReportedAndKeepsTheOldFile) {
    ScratchDisk disk(16 * 1024);
    WriteHostFile(File(disk.path()), kOld);
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    EXPECT_FALSE(disk.Writing([&] { return GetParam().write(disk.path()); }));
    EXPECT_EQ(ReadHostFile(File(disk.path())), kOld);
}

TEST_P(WorkbenchFileFaults, ADirectoryMovedAwayDuringTheWriteLeavesTheFileWhole) {
    fs::path work = directory_ / "work";
    fs::path away = directory_ / "away";
    fs::create_directory(work);
    std::string fresh = NewContent(work);
    WriteHostFile(File(work), kOld);
    auto write = [&] { GetParam().write(work); };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(write, std::chrono::seconds(10)); });
    WriteHostFile(File(work), kOld);
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = yal::testing::RunDisturbedAfter(write, delay, [&] { fs::rename(work, away); });
            EXPECT_EQ(exitCode, 0) << "the writer crashed";
            fs::rename(away, work);
        },
        [&] {
            EXPECT_TRUE(HoldsOneOf(File(work), kOld, fresh));
            // A save whose directory moved between its steps finishes or cleans up in it.
            EXPECT_EQ(LeftoverNames(work, {GetParam().fileName}), std::vector<std::string>{});
            WriteHostFile(File(work), kOld);
        });
}

TEST_P(WorkbenchFileFaults, ADirectoryThatHasVanishedIsReported) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    yal::testing::WorkingDirectory here(work);
    fs::remove(work);
    EXPECT_FALSE(GetParam().write(work));
    EXPECT_FALSE(fs::exists(work));
}

INSTANTIATE_TEST_SUITE_P(Writers, WorkbenchFileFaults, ::testing::ValuesIn(kWriters),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace yal::workbench
