/*
 * Sends font data through fake printer ports and compares the exact bytes that arrive. A test's
 * text goes into a temporary file, comes back through ReadDownloadData and then enters
 * WriteDownloadData, whose result is 0 when the whole text was sent or else the number of the
 * refused line, counted from 1. LPT1 to LPT3 arrive in received[0] to received[2], in either case
 * of letters, and the name OUT.BIN arrives in files.
 */
#include "font/download.hpp"

#include <gtest/gtest.h>

#include "platform/testing/fake_printer_ports.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::font {
namespace {

using namespace std::string_literals;

class Download : public ::testing::Test {
protected:
    // The text as it comes back from a data file.
    std::string DataFile(const std::string& text) {
        testing::WriteHostFile(directory_ / "FNTD#65.DAT", text);
        return ReadDownloadData((directory_ / "FNTD#65.DAT").string()).value();
    }
    testing::TemporaryDirectory directory_;
    platform::FakePrinterPorts ports_;
    // Holds the address of ports_, so it must be declared after it: members are destroyed in
    // reverse order.
    platform::MachineOverride machine_{{&ports_}};
};

TEST_F(Download, PreambleAndCharacterDefinition) {
    std::string data = "#27\r\n#38\r\n#0\r\n'A\r\n'A\r\n#0\r\n#12\r\n#0\r\n";
    // A 24-pin draft character has 12 columns of three bytes, so 36 zeros follow the eight leading
    // lines.
    for (int i = 0; i < 36; ++i) data += "#0\r\n";
    ASSERT_TRUE(WriteDownloadPreamble('D', "LPT1").ok());
    auto result = WriteDownloadData(DataFile(data), "lpt1");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result, 0);
    // The s suffix keeps the zero bytes. "AA" is a literal of its own because A is a hex digit and
    // would join the escape before it.
    EXPECT_EQ(ports_.received[0], "\x1b@\x1bx\x00\x1b:\x00\x00\x00"s + "\x1b&\x00" "AA\x00\x0c\x00"s + std::string(36, '\0'));
}

TEST_F(Download, LineFormsFollowTheNumberAndHexRules) {
    // #abc does not convert and sends 0; $G1 keeps only the digit 1; a lone apostrophe sends
    // nothing; $ with lower-case digits counts after upper-casing.
    auto result = WriteDownloadData(DataFile("#300\r\n#abc\r\n$1b\r\n$G1\r\n'\r\n#$41\r\n$F\r\n#-1\n"), "LPT2");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result, 0);
    // Eight lines give seven bytes. Only the low eight bits go out: 300 - 256 = 44, which is 0x2C,
    // and -1 becomes 0xFF.
    EXPECT_EQ(ports_.received[1], "\x2c\x00\x1b\x01\x41\x0f\xff"s);
}

TEST_F(Download, BadLineStopsTheSendingAndIsNamed) {
    auto result = WriteDownloadData(DataFile("#1\r\n#2\r\n\r\n#3\r\n"), "LPT1");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result, 3);
    EXPECT_EQ(ports_.received[0], "\x01\x02");
    result = WriteDownloadData(DataFile("#1\r\nX\r\n"), "LPT1");
    EXPECT_EQ(*result, 2);
}

TEST_F(Download, StyleLettersAndInit) {
    EXPECT_EQ(StyleSequence('E'), "\x1bx\x01\x1bM");
    EXPECT_EQ(StyleSequence('P'), "\x1bx\x01\x1bP");
    EXPECT_EQ(StyleSequence('e'), "");
    // Q is no style letter, so the style sequence between ESC @ and ESC : is left out.
    ASSERT_TRUE(WriteDownloadPreamble('Q', "OUT.BIN").ok());
    EXPECT_EQ(ports_.files["OUT.BIN"], "\x1b@\x1b:\x00\x00\x00"s);
    ASSERT_TRUE(InitPrinter("LPT3").ok());
    EXPECT_EQ(ports_.received[2], "\x1b@\x1b:\x00\x00\x00"s);
}

TEST_F(Download, FailuresComeBackAsErrors) {
    EXPECT_FALSE(ReadDownloadData((directory_ / "MISSING.DAT").string()).ok());
    testing::WriteHostFile(directory_ / "HUGE.DAT", std::string(kMaxDataFileBytes + 1, '#'));
    EXPECT_EQ(ReadDownloadData((directory_ / "HUGE.DAT").string()).error().code, platform::kFileTooLarge);
    ports_.failOpen = true;
    EXPECT_FALSE(WriteDownloadPreamble('D', "LPT1").ok());
    EXPECT_FALSE(WriteDownloadData(DataFile("#1\r\n"), "LPT1").ok());
}

}  // namespace
}  // namespace yal::font
