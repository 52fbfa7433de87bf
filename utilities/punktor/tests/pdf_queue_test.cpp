// A label run printed on any printer: the real markolan prints to a pdf:QUEUE port, the run
// goes through punktor into a PDF, and a CUPS scheduler of the test's own takes it on a
// normal (PDF) queue whose printer keeps what it was sent. Also cups: and pdf: ports that
// name the scheduler's host, reached only through the port's name.

#include <unistd.h>

#include "label/label_file.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/cups_scheduler.hpp"

namespace yal::punktor::testing {
namespace {

namespace fs = std::filesystem;
namespace header = yal::label::header;
using yal::testing::ReadHostFile;
using yal::testing::RunShell;

class PdfQueue : public yal::label::testing::MarkolanRun {
protected:
    void SetUp() override {
        if (!yal::testing::ToolAvailable("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        if (!fs::exists("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"))
            GTEST_SKIP() << "cups-filters' generic PDF driver is not installed";
        // A loopback address and a port of this test's own, away from other tests' schedulers.
        network_ = "127.0.0.5:" + std::to_string(20000 + ::getpid() % 20000);
        std::string whyNot;
        scheduler_ = yal::testing::CupsScheduler::Start(whyNot, network_);
        if (!scheduler_) GTEST_SKIP() << "skipped, no CUPS scheduler of the test's own: " << whyNot;
        ASSERT_TRUE(scheduler_->AddPdfFileQueue("fpvorschau", Queued())) << scheduler_->Log();
        ASSERT_TRUE(scheduler_->AddFileQueue("fproh", directory_ / "raw.out")) << scheduler_->Log();
        WriteLabel({{header::LastSerialNumber, "100"}, {header::LabelsAcross, "2"}, {header::TabStops, "10;55;"}},
                   {"Typenschild ~SER_NR~", "M\x81ller & S\x94hne"});
    }
    fs::path Queued() const { return directory_ / "queue.pdf"; }
    // What the PDF printer received, without the printer language around the PDF.
    fs::path ReceivedPdf() {
        std::string received = ReadHostFile(Queued());
        std::size_t start = received.find("%PDF-"), end = received.rfind("%%EOF");
        EXPECT_NE(start, std::string::npos);
        EXPECT_NE(end, std::string::npos);
        if (start == std::string::npos || end == std::string::npos) return Queued();
        fs::path pdf = directory_ / "received.pdf";
        yal::testing::WriteHostFile(pdf, received.substr(start, end + 5 - start) + "\n");
        return pdf;
    }
    std::string StoredSerial() { return yal::label::ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber); }

    // The pages of a PDF as grey pixels, page after page.
    std::string Pixels(const fs::path& pdf) {
        fs::path out = directory_ / (pdf.stem().string() + "-pixels");
        EXPECT_EQ(RunShell("pdftoppm -r 60 -gray '" + pdf.string() + "' '" + out.string() + "'"), 0);
        std::string pixels;
        for (int page = 1; fs::exists(out.string() + "-" + std::to_string(page) + ".pgm"); ++page)
            pixels += ReadHostFile(out.string() + "-" + std::to_string(page) + ".pgm");
        return pixels;
    }

    std::string network_;
    std::unique_ptr<yal::testing::CupsScheduler> scheduler_;
};

// On a laser printer's A4 sheets: the printer is asked for A4 and gets the PDF punktor draws
// of the run on A4, pixel for pixel.
TEST_F(PdfQueue, TheQueueGetsThePreviewsPdfAndTheSerialNumberIsStoredOnlyThen) {
    // The same run to a file port, drawn by punktor itself: what the queue must print.
    ASSERT_EQ(Run({"TEST.LAB", "6"}).exitCode, 0);
    ASSERT_EQ(yal::testing::RunProgram(
                  {"punktor", {"--pdf", "selbst.pdf", "--blatt", "A4", "lpt1.prn"}, {}, "", directory_.path()})
                  .exitCode,
              0);
    WriteLabel({{header::LastSerialNumber, "100"}, {header::LabelsAcross, "2"}, {header::TabStops, "10;55;"}},
               {"Typenschild ~SER_NR~", "M\x81ller & S\x94hne"});

    auto outcome =
        Run({"TEST.LAB", "6"}, "", {{"YAL_LPT1", "pdf:fpvorschau?seite=A4"}, {"CUPS_SERVER", scheduler_->Server()}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("fpvorschau")) << scheduler_->Log();
    EXPECT_EQ(scheduler_->CompletedJobs("fpvorschau"), 1);
    const std::string expected = Pixels(directory_ / "selbst.pdf");
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(Pixels(ReceivedPdf()) == expected) << "the queue's PDF draws other pixels than punktor --pdf";
    EXPECT_NE(StoredSerial().find("106"), std::string::npos) << StoredSerial();

    // A queue that refuses jobs: the run fails and the number stays where it was.
    const std::string before = LabelBytes();
    ASSERT_EQ(scheduler_->Command("cupsreject fpvorschau"), 0);
    auto refused =
        Run({"TEST.LAB", "6"}, "\n\n",
            {{"YAL_LPT1", "pdf:fpvorschau"}, {"CUPS_SERVER", scheduler_->Server()}, {"YAL_LPT1_STATUS", "0x90"}});
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_NE(refused.output.find("fpvorschau"), std::string::npos) << refused.output;
    EXPECT_EQ(LabelBytes(), before);
}

TEST_F(PdfQueue, TheSheetAndTheHeadAreOptionsOfThePort) {
    // A 24-pin run's feeds in 1/180 inch: on a 9-pin preview its second line would stand lower.
    WriteLabel({{header::LastSerialNumber, "100"}, {header::PrinterType, "24"}}, {"Zeile 1", "Zeile 2"});
    ASSERT_EQ(Run({"TEST.LAB", "1"}).exitCode, 0);
    ASSERT_EQ(yal::testing::RunProgram({"punktor",
                                        {"--pdf", "selbst.pdf", "--nadeln", "24", "--blatt", "A5", "lpt1.prn"},
                                        {},
                                        "",
                                        directory_.path()})
                  .exitCode,
              0);
    auto outcome = Run({"TEST.LAB", "1"}, "",
                       {{"YAL_LPT1", "pdf:fpvorschau?seite=a5&nadeln=24"}, {"CUPS_SERVER", scheduler_->Server()}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("fpvorschau")) << scheduler_->Log();
    EXPECT_EQ(RunShell("pdfinfo '" + ReceivedPdf().string() + "' | grep -q 'Page size:.*(A5)'"), 0);
    EXPECT_TRUE(Pixels(ReceivedPdf()) == Pixels(directory_ / "selbst.pdf"));

    auto unknown =
        Run({"TEST.LAB", "1"}, "", {{"YAL_LPT1", "pdf:fpvorschau?seite=B7"}, {"CUPS_SERVER", scheduler_->Server()}});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.output.find("Seite B7 unbekannt"), std::string::npos) << unknown.output;
}

// A print server: the client has no scheduler of its own (CUPS_SERVER leads nowhere); only
// the port's name names the host and port.
TEST_F(PdfQueue, PortsNameTheSchedulersHost) {
    const std::map<std::string, std::string> nowhere = {{"CUPS_SERVER", (directory_ / "kein.sock").string()}};
    auto withEnvironment = [&](const std::string& port) {
        auto environment = nowhere;
        environment.emplace("YAL_LPT1", port);
        return environment;
    };
    auto raw = Run({"TEST.LAB", "2"}, "", withEnvironment("cups:fproh@" + network_));
    ASSERT_EQ(raw.exitCode, 0) << raw.output << scheduler_->Log();
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("fproh"));
    EXPECT_NE(ReadHostFile(directory_ / "raw.out").find("Typenschild"), std::string::npos);

    auto pdf = Run({"TEST.LAB", "2"}, "", withEnvironment("pdf:fpvorschau@" + network_));
    ASSERT_EQ(pdf.exitCode, 0) << pdf.output << scheduler_->Log();
    ASSERT_TRUE(scheduler_->WaitUntilPrinted("fpvorschau"));
    EXPECT_NE(ReadHostFile(ReceivedPdf()).find("%PDF-"), std::string::npos);

    // The same queue on the scheduler the client is set up for: not there, the port not ready.
    const std::string before = LabelBytes();
    auto elsewhere = Run({"TEST.LAB", "2"}, "\x1b\x1b\x1b", withEnvironment("cups:fproh"));
    EXPECT_NE(elsewhere.exitCode, 0);
    EXPECT_EQ(LabelBytes(), before);
}

}  // namespace
}  // namespace yal::punktor::testing
