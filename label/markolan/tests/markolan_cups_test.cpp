// markolan printing to CUPS queues of a real scheduler of the test's own.

#include <signal.h>

#include "label/exit_codes.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/cups_scheduler.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::label::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;

class MarkolanCups : public MarkolanRun {
protected:
    void SetUp() override {
        std::string whyNot;
        scheduler_ = yal::testing::CupsScheduler::Start(whyNot);
        if (!scheduler_) GTEST_SKIP() << "skipped, no CUPS scheduler of the test's own: " << whyNot;
        ASSERT_TRUE(scheduler_->AddFileQueue("test", Queued())) << scheduler_->Log();
    }
    void WriteSerialLabel() {
        WriteLabel({{header::LastSerialNumber, "100"}, {header::LabelsAcross, "3"}}, {"~SER_NR~", "Typ A"});
    }
    std::string StoredSerial() { return ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber); }
    yal::testing::ProgramOutcome RunOnQueue(const std::string& queue, std::map<std::string, std::string> environment = {}) {
        environment.emplace("YAL_LPT1", "cups:" + queue);
        environment.emplace("CUPS_SERVER", scheduler_->Server());
        return Run({"TEST.LAB", "7"}, "", std::move(environment));
    }
    fs::path Queued() const { return directory_ / "queue.out"; }
    std::string QueuedBytes() const { return fs::exists(Queued()) ? yal::testing::ReadHostFile(Queued()) : ""; }

    std::unique_ptr<yal::testing::CupsScheduler> scheduler_;
};

// Only a port on a queue needs libcups, and it is loaded only then: on a computer without
// it every program starts, and a queue's job names what is missing. The run sees an empty
// file in the library's place, in a mount namespace of its own.
TEST_F(MarkolanRun, WithoutLibcupsEveryProgramStartsAndAQueueNamesWhatIsMissing) {
    if (yal::testing::RunShell("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace of the test's own";
    const std::string withoutLibcups =
        "library=$(ldconfig -p | awk '/libcups[.]so[.]2 / {print $NF; exit}'); [ -n \"$library\" ] || exit 99; "
        "mount --bind /dev/null \"$library\" && exec \"$@\"";
    auto run = [&](const std::string& program, std::vector<std::string> arguments,
                   std::map<std::string, std::string> environment = {}, const std::string& input = "") {
        std::vector<std::string> call = {"-m", "sh", "-c", withoutLibcups, "sh", yal::testing::BuiltProgram(program)};
        call.insert(call.end(), arguments.begin(), arguments.end());
        return yal::testing::RunProgram({"/usr/bin/unshare", call, environment, input, directory_.path()});
    };
    for (const char* program : {"tablexor", "sektorix", "clustrax", "punktor", "markolan", "glyphner", "resettor"}) {
        auto started = run(program, {"--version"});
        if (started.exitCode == 99) GTEST_SKIP() << "libcups.so.2 is not installed here";
        EXPECT_EQ(started.errors.find("error while loading shared libraries"), std::string::npos) << started.errors;
        EXPECT_NE(started.exitCode, 127) << program;
    }
    WriteLabel({{header::LastSerialNumber, "100"}}, {"~SER_NR~"});
    const std::string before = LabelBytes();
    auto notReady = run("markolan", {"TEST.LAB", "3"}, {{"YAL_LPT1", "cups:werkstatt"}}, "\n");
    EXPECT_NE(notReady.output.find("CUPS nicht nutzbar: libcups.so.2 fehlt - Paket libcups2 installieren"), std::string::npos)
        << notReady.output;
    // With the status forced ready, the job itself finds it out.
    auto queued = run("markolan", {"TEST.LAB", "3"}, {{"YAL_LPT1", "cups:werkstatt"}, {"YAL_LPT1_STATUS", "0x90"}});
    EXPECT_NE(queued.output.find("CUPS-Warteschlange werkstatt nicht nutzbar, libcups.so.2 fehlt - Paket libcups2 installieren"),
              std::string::npos)
        << queued.output;
    EXPECT_NE(queued.exitCode, 0);
    EXPECT_EQ(LabelBytes(), before);
}

TEST_F(MarkolanCups, ASerialRunReachesTheQueueAsOneJobWithTheBytesOfAFilePort) {
    WriteSerialLabel();
    ASSERT_EQ(Run({"TEST.LAB", "7"}).exitCode, 0);
    const std::string filePort = Printed();
    ASSERT_NE(filePort.find("\r\t   104\t   105\t   106\n"), std::string::npos) << filePort;
    ASSERT_NE(filePort.find("\r\t   107"), std::string::npos) << filePort;

    WriteSerialLabel();
    auto outcome = RunOnQueue("test");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("FERTIG"), std::string::npos) << outcome.output;
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("test"));
    EXPECT_EQ(QueuedBytes(), filePort);
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 1);
    EXPECT_EQ(StoredSerial(), "107");
}

TEST_F(MarkolanCups, AStoppedOrRefusingQueueIsAPrinterThatIsNotReadyAndSaysWhy) {
    struct Case {
        const char* stop;
        const char* restart;
        const char* reason;
    };
    const Case cases[] = {
        {"cupsdisable test", "cupsenable test", "Warteschlange test ist angehalten: Paused"},  // the scheduler's words
        {"cupsdisable -r 'Papierstau in Fach 2' test", "cupsenable test",
         "Warteschlange test ist angehalten: Papierstau in Fach 2"},
        {"cupsreject -r 'Wartung bis 14 Uhr' test", "cupsaccept test",
         "Warteschlange test nimmt keine Aufträge an: Wartung bis 14 Uhr"},
    };
    for (const Case& c : cases) {
        WriteSerialLabel();
        std::string before = LabelBytes();
        ASSERT_EQ(scheduler_->Command(c.stop), 0);
        auto outcome = RunOnQueue("test");
        EXPECT_EQ(outcome.exitCode, exit_code::kPrinterNotReady) << c.stop;
        EXPECT_NE(outcome.output.find(std::string("Der Drucker ist nicht bereit !\n") + c.reason + "\n"), std::string::npos)
            << c.stop << "\n"
            << outcome.output;
        EXPECT_EQ(LabelBytes(), before) << c.stop;
        ASSERT_EQ(scheduler_->Command(c.restart), 0);
        ASSERT_TRUE(scheduler_->WaitUntilPrinted("test"));  // nothing was held for later either
        EXPECT_EQ(QueuedBytes(), "") << c.stop;
    }
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 0);
}

// A signal half way through a job on a queue: the rest is never sent, the job is cancelled
// on the queue instead of printed, and the range stays for the next run to ask about.
TEST_F(MarkolanCups, ASignalDuringAQueueJobCancelsTheJob) {
    WriteSerialLabel();
    ProgramCall call{"markolan",
                     {"TEST.LAB", "300000"},
                     {{"YAL_LPT1", "cups:test"}, {"CUPS_SERVER", scheduler_->Server()}},
                     "",
                     directory_.path()};
    // The signal comes once labels have reached the queue: a job on the queue alone may hold
    // no more than the printer's set-up, and a run ended then has printed nothing to ask
    // about (its range is not kept). The set-up is a few dozen bytes.
    int end = yal::testing::RunProgramSignalledWhen(call, SIGTERM, [&] { return scheduler_->SpooledBytes() > 4096; });
    ASSERT_EQ(end, 128 + SIGTERM) << scheduler_->Log();
    EXPECT_TRUE(scheduler_->WaitUntilCompleted("test", 1)) << scheduler_->Log();
    EXPECT_EQ(scheduler_->CompletedJobs("test"), 1) << scheduler_->Log();
    EXPECT_EQ(QueuedBytes(), "");
    EXPECT_EQ(StoredSerial(), "100");
    EXPECT_TRUE(fs::exists(directory_ / "TEST.LAB.LAUF"));
}

TEST_F(MarkolanCups, AQueueThatDoesNotExistLeavesTheSerialNumberUnchanged) {
    WriteSerialLabel();
    const std::string before = LabelBytes();
    auto outcome = RunOnQueue("fehlt");
    EXPECT_EQ(outcome.exitCode, exit_code::kPrinterNotReady);
    EXPECT_NE(outcome.output.find("Der Drucker ist nicht bereit !\nWarteschlange fehlt gibt es nicht\n"), std::string::npos)
        << outcome.output;
    EXPECT_EQ(LabelBytes(), before);

    // Told that the printer is ready, the run finds out when the queue refuses its job.
    outcome = RunOnQueue("fehlt", {{"YAL_LPT1_STATUS", "0x90"}});
    EXPECT_EQ(outcome.exitCode, 29);
    EXPECT_NE(outcome.output.find("Laufzeitfehler 29: Schreib-/Lesefehler (CUPS-Warteschlange fehlt nimmt den Auftrag nicht an"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("FERTIG"), std::string::npos);
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_FALSE(fs::exists(directory_ / "LABELDAT.ALT"));
}

// Needs no scheduler of its own, so it runs everywhere.
TEST_F(MarkolanRun, ACupsPortWithoutAReachableSchedulerIsNotReadyAndTakesNoJob) {
    WriteLabel({{header::LastSerialNumber, "100"}}, {"~SER_NR~"});
    const std::string before = LabelBytes();
    std::map<std::string, std::string> environment = {{"YAL_LPT1", "cups:test"},
                                                      {"CUPS_SERVER", (directory_ / "no-scheduler.sock").string()}};
    auto outcome = Run({"TEST.LAB", "3"}, "", environment);
    EXPECT_NE(outcome.output.find("Der Drucker ist nicht bereit !\nDer CUPS-Dienst ist nicht erreichbar\n"), std::string::npos)
        << outcome.output;
    EXPECT_EQ(LabelBytes(), before);

    environment.emplace("YAL_LPT1_STATUS", "0x90");
    outcome = Run({"TEST.LAB", "3"}, "", environment);
    EXPECT_EQ(outcome.exitCode, 29);
    EXPECT_NE(outcome.output.find("Laufzeitfehler 29: Schreib-/Lesefehler (CUPS-Warteschlange test nicht erreichbar)"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(LabelBytes(), before);
}

}  // namespace
}  // namespace yal::label::testing
