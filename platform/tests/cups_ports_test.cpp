// The printer ports on CUPS queues of a real scheduler of the test's own.

#include <gtest/gtest.h>

#include "platform/printer/printer_ports.hpp"
#include "platform/testing/cups_scheduler.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

// Gives each test a scheduler of its own with one queue, "test", whose output lands in the file
// Printed(). Tests choose the queue behind a port through YAL_LPT variables, set before they make
// the ports.
class CupsPorts : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        scheduler_ = yal::testing::CupsScheduler::Start(whyNot);
        // Without a scheduler the test is skipped with the reason; a scheduler that runs but
        // cannot add the queue is a real failure.
        if (!scheduler_) GTEST_SKIP() << "skipped, no CUPS scheduler of the test's own: " << whyNot;
        scheduler_->ServeThisProcess();
        ASSERT_TRUE(scheduler_->AddFileQueue("test", Printed())) << scheduler_->Log();
    }
    std::filesystem::path Printed() const { return directory_ / "printed"; }

    // Declared before scheduler_ and so destroyed after it: the directory still exists while the
    // scheduler shuts down.
    yal::testing::TemporaryDirectory directory_;
    std::unique_ptr<yal::testing::CupsScheduler> scheduler_;
};

// Asking for the status on the job's own connection once cut into the document being sent.
TEST_F(CupsPorts, EveryStepOfARunGoesIntoOneRawJobAndTheStatusCanBeAskedMeanwhile) {
    yal::testing::EnvironmentVariable port("YAL_LPT1", "cups:test");
    auto ports = MakeHostPrinterPorts();
    // The length 6 is given because the literal holds a zero byte, which would otherwise end the
    // string after two characters. Together with the long tail it shows that control bytes pass
    // unchanged.
    const std::string bytes = std::string("\x1b@\x00\xff\r\n", 6) + std::string(100'000, 'x');
    ASSERT_TRUE(ports->Send("LPT1", bytes).ok());
    EXPECT_EQ(ports->Status(0), 0x90);
    // PRN must join the job LPT1 began: the output below is both texts in a row, from a single
    // job.
    ASSERT_TRUE(ports->Send("PRN", "end").ok());
    ASSERT_TRUE(ports->FinishJobs().ok());
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("test"));
    EXPECT_EQ(yal::testing::ReadHostFile(Printed()), bytes + "end");
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 1);
    ASSERT_TRUE(ports->FinishJobs().ok());  // nothing written since: no empty job
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("test"));
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 1);
}

TEST_F(CupsPorts, TheQueuesStateIsThePrintersStatus) {
    yal::testing::EnvironmentVariable lpt1("YAL_LPT1", "cups:test");
    yal::testing::EnvironmentVariable lpt2("YAL_LPT2", "cups:fehlt");
    // A prefix without a queue name.
    yal::testing::EnvironmentVariable lpt3("YAL_LPT3", "cups:");
    auto ports = MakeHostPrinterPorts();
    EXPECT_EQ(ports->Status(0), 0x90);
    EXPECT_EQ(ports->Status(1), kNoPrinterStatus);
    EXPECT_EQ(ports->Status(2), kNoPrinterStatus);  // not the default queue
    // Disabling stops the printing while the queue still takes jobs; rejecting does the reverse.
    // Each is tried alone, and either one must change the status.
    ASSERT_EQ(scheduler_->Command("cupsdisable test"), 0);
    EXPECT_EQ(ports->Status(0), 0x08);
    ASSERT_EQ(scheduler_->Command("cupsenable test"), 0);
    ASSERT_EQ(scheduler_->Command("cupsreject test"), 0);
    EXPECT_EQ(ports->Status(0), 0x08);
    ASSERT_EQ(scheduler_->Command("cupsaccept test"), 0);
    EXPECT_EQ(ports->Status(0), 0x90);
}

TEST_F(CupsPorts, APrinterOutOfPaperIsOutOfPaper) {
    ASSERT_TRUE(scheduler_->AddPaperOutQueue("papier")) << scheduler_->Log();
    yal::testing::EnvironmentVariable port("YAL_LPT1", "cups:papier");
    auto ports = MakeHostPrinterPorts();
    // The lack of paper shows only once a job is tried, so the queue looks ready at first.
    EXPECT_EQ(ports->Status(0), 0x90);
    ASSERT_TRUE(ports->Send("LPT1", "x").ok());
    ASSERT_TRUE(ports->FinishJobs().ok());  // the queue took the job; the printer then found no paper
    // The job fails in the scheduler some time after FinishJobs has returned, so the status may be
    // asked only when the queue has stopped.
    ASSERT_TRUE(scheduler_->WaitUntilStopped("papier")) << scheduler_->Log();
    // Not the 0x08 of a queue that was merely disabled: the paper adds 0x20.
    EXPECT_EQ(ports->Status(0), 0x28);
}

TEST_F(CupsPorts, AJobTheQueueRefusesIsAWriteFailure) {
    for (const char* queue : {"cups:fehlt", "cups:"}) {
        yal::testing::EnvironmentVariable port("YAL_LPT1", queue);
        auto ports = MakeHostPrinterPorts();
        Status sent = ports->Send("LPT1", "x");
        ASSERT_FALSE(sent.ok()) << queue;
        EXPECT_EQ(sent.error().code, 29) << queue;
        // After the refused Send the finish must fail as well, so a caller that looks only there
        // still learns of the loss.
        EXPECT_FALSE(ports->FinishJobs().ok()) << queue;
    }
    ASSERT_EQ(scheduler_->Command("cupsreject test"), 0);
    yal::testing::EnvironmentVariable port("YAL_LPT1", "cups:test");
    auto ports = MakeHostPrinterPorts();
    EXPECT_FALSE(ports->Send("LPT1", "x").ok());
    // Nothing of the refused job may have reached the printer.
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 0);
}

}  // namespace
}  // namespace yal::platform
