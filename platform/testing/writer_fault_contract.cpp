/*
 * Puts one writer at a time through four faults and checks what is left in its directory. The kill
 * and move tests first make a complete run, which gives the new contents and the time the loops
 * work with, and set the directory up again after a disturbed run so that the next starts from the
 * old contents. The full disk and read-only tests make a single run on a scratch disk, which must
 * fail and keep the old contents.
 */
#include "platform/testing/writer_fault_contract.hpp"

namespace yal::testing {

TEST_P(WriterFaultContract, AKilledRunLeavesEachOutputOldOrWholeNew) {
    std::filesystem::path work = directory_ / "work";
    std::filesystem::create_directory(work);
    // Must come before the loop: it fills fresh_, which the checks compare with by the index of
    // the output, and leaves the old contents in place.
    auto span = RunToTheEnd(work);
    int killed = KillLoop(
        Writer().kills, span, [&](auto delay) { return RunKilledAfterDelay(work, delay); },
        [&] { ExpectOldOrNewAndSetUpAgain(work); });
    // A kill that lands after the writer has finished proves nothing, so the row can demand a
    // least number that hit a running one.
    EXPECT_GE(killed, Writer().leastKilled) << "the kills came too late to test anything";
}

TEST_P(WriterFaultContract, AFullDiskKeepsTheOldOutputsAndIsReported) {
    ScratchDisk disk(Writer().diskBytes);
    Writer().setUp(disk.path());
    // Filled only after the set-up, which needs room for the inputs and old contents.
    disk.Fill();
    WriterOutcome outcome = disk.Writing([&] { return RunOnce(disk.path(), WriterFault::FullDisk); });
    EXPECT_FALSE(outcome.succeeded) << outcome.text;
    Writer().failureReported(outcome, WriterFault::FullDisk);
    ExpectOldKept(disk.path());
    std::vector<std::string> kept = Kept();
    kept.push_back("FILLER");
    EXPECT_EQ(LeftoverNames(disk.path(), kept), std::vector<std::string>{});
    Writer().afterFailure(disk.path(), WriterFault::FullDisk);
}

TEST_P(WriterFaultContract, AReadOnlyDirectoryKeepsTheOldOutputsAndIsReported) {
    ScratchDisk disk(Writer().diskBytes);
    Writer().setUp(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    WriterOutcome outcome = disk.Writing([&] { return RunOnce(disk.path(), WriterFault::ReadOnly); });
    EXPECT_FALSE(outcome.succeeded) << outcome.text;
    Writer().failureReported(outcome, WriterFault::ReadOnly);
    ExpectOldKept(disk.path());
    Writer().afterFailure(disk.path(), WriterFault::ReadOnly);
}

TEST_P(WriterFaultContract, ADirectoryMovedAwayDuringTheRunLeavesEachOutputWhole) {
    std::filesystem::path work = directory_ / "work";
    std::filesystem::path away = directory_ / "work.away";
    std::filesystem::create_directory(work);
    auto span = RunToTheEnd(work);
    DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = RunDisturbed(work, delay, [&] { std::filesystem::rename(work, away); });
            Writer().movedAwayEnded(exitCode);
            // A run whose directory moved between its steps finishes or cleans up in it.
            EXPECT_EQ(TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            EXPECT_FALSE(std::filesystem::exists(work)) << "something made under the old name";
            // A failed EXPECT does not stop the test, and the rename back could not replace a
            // directory with files in it, so the old name is cleared first.
            std::filesystem::remove_all(work);
            std::filesystem::rename(away, work);
            // Exit code 0 is held to the new content in every output; after any other code, old or
            // new content will do.
            if (exitCode == 0) {
                for (std::size_t i = 0; i < Writer().outputs.size(); ++i)
                    EXPECT_EQ(Comparable(work / Writer().outputs[i].first), fresh_[i])
                        << "a success without the new output";
            }
        },
        [&] {
            ExpectOldOrNewAndSetUpAgain(work);
            EXPECT_EQ(LeftoverNames(directory_.path(), {"work"}), std::vector<std::string>{});
        });
}

}  // namespace yal::testing
