// The workbench's files that a user keeps (the configuration, the desktop, a new label
// file from the label workshop, the file manager's copies and its tree cache): a kill
// during the write, a full disk, a write-protected
// directory or one that has vanished must leave the old file whole or the new one
// complete, and a failure must be reported, never taken for a save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "label/label_file.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/testing/writer_fault_contract.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/desktop_file.hpp"
#include "workbench/tree/tree_cache.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using yal::testing::WriteHostFile;
using yal::testing::WriterFaultContract;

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
         PrinterPresetsState state;
         state.Presets.DriverName = "DEUTSCH.DRV";
         state.Presets.PresetPort = "LPT2";
         return SavePrinterPresets(state, DosDirectory(directory)).ok();
     }},
};

constexpr const char* kOld = "the file as it was\r\n";

yal::testing::WriterCase Contract(const Writer& writer) {
    yal::testing::WriterCase contract;
    contract.name = writer.name;
    std::string fileName = writer.fileName;
    contract.setUp = [fileName](const fs::path& directory) {
        (void)CopySource();  // made before a disk is full
        WriteHostFile(directory / fileName, kOld);
    };
    contract.outputs = {{fileName, kOld}};
    contract.work = writer.write;
    contract.inDirectory = true;
    contract.movedAwayEnded = [](int exitCode) { EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the writer crashed"; };
    contract.diskBytes = 16 * 1024;
    return contract;
}

std::vector<yal::testing::WriterCase> Contracts() {
    std::vector<yal::testing::WriterCase> contracts;
    for (const Writer& writer : kWriters) contracts.push_back(Contract(writer));
    return contracts;
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterFaultContract, ::testing::ValuesIn(Contracts()), yal::testing::WriterTestName);

using WorkbenchFileFaults = ::testing::TestWithParam<Writer>;

TEST_P(WorkbenchFileFaults, ADirectoryThatHasVanishedIsReported) {
    yal::testing::TemporaryDirectory directory;
    fs::path work = directory / "work";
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
