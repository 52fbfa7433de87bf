// The preview's picture replaces one of an earlier run: a kill, a full disk, a
// write-protected directory or one that vanishes must leave the earlier picture or the
// whole new one.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/writer_fault_contract.hpp"

namespace yal::punktor {
namespace {

namespace fs = std::filesystem;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::WriteHostFile;
using yal::testing::WriterCase;
using yal::testing::WriterFault;
using yal::testing::WriterFaultContract;
using yal::testing::WriterOutcome;

constexpr const char* kOldPicture = "the picture of an earlier run";

// A full page of text: a picture of some size.
std::string Stream() {
    std::string stream;
    for (int line = 0; line < 60; ++line) stream += "Typenschild Nr. " + std::to_string(4711 + line) + "\r\n";
    return stream;
}

// The program runs inside the directory, so the picture and run.prn are relative names there, and
// its messages show the picture's name just as it is passed here.
ProgramCall Preview(const fs::path& directory, const std::string& picture = "lauf.png") {
    return {"punktor", {"--png", picture, "--dpi", "60", "run.prn"}, {}, "", directory};
}

// The picture replaces the one of an earlier run. When its directory is moved away, the run
// starts in the directory above, so that both names lead through the moved one.
WriterCase PreviewWriter() {
    WriterCase writer;
    writer.name = "punktor";
    writer.setUp = [](const fs::path& directory) {
        WriteHostFile(directory / "run.prn", Stream());
        WriteHostFile(directory / "lauf.png", kOldPicture);
    };
    writer.outputs = {{"lauf.png", kOldPicture}};
    writer.beside = {"run.prn"};
    writer.program = [](const fs::path& directory, WriterFault fault) {
        if (fault != WriterFault::MovedAway) return Preview(directory);
        std::string below = directory.filename().string() + "/";
        return ProgramCall{"punktor", {"--png", below + "lauf.png", "--dpi", "60", below + "run.prn"}, {}, "",
                           directory.parent_path()};
    };
    writer.failureReported = [](const WriterOutcome& outcome, WriterFault) {
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.text.find("punktor: lauf.png: "), std::string::npos) << outcome.text;
    };
    writer.movedAwayEnded = [](int exitCode) { EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "punktor crashed: " << exitCode; };
    writer.kills = 200;
    writer.leastKilled = 21;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(Punktor, WriterFaultContract, ::testing::Values(PreviewWriter()), yal::testing::WriterTestName);

class PunktorFaults : public ::testing::Test {
protected:
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(PunktorFaults, APictureDirectoryRemovedBeforeThePreviewIsReported) {
    // Only the stream is written; the directory bilder is never made, so the picture has no place
    // to go.
    WriteHostFile(directory_ / "run.prn", Stream());
    auto outcome = yal::testing::RunProgram(Preview(directory_.path(), "bilder/lauf.png"));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("punktor: bilder/lauf.png: "), std::string::npos) << outcome.errors;
    EXPECT_EQ(LeftoverNames(directory_.path(), {"run.prn"}), std::vector<std::string>{}) << "a picture elsewhere";
}

}  // namespace
}  // namespace yal::punktor
