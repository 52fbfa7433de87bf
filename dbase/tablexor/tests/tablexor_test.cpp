/*
 * Runs the built tablexor program on small tables and compares its exit code, console output and
 * text file with what the format demands. A test puts a table into the temporary directory, mostly
 * from TableBuilder, passes arguments and keyboard input to Run, and reads the result back from
 * the same directory. The expected text comes from ExpectedImportText, not from the converter.
 * Besides the ordinary conversion, the tests cover paging, the overwrite question, damaged or
 * missing tables, a failing write and a real terminal.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dbase/tablexor/tests/expected_import_text.hpp"
#include "dbase/tests/table_builder.hpp"
#include "platform/testing/disk_syncs.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/text_checks.hpp"

namespace yal::dbase {
namespace {

using namespace std::string_literals;

using testing::ExpectedImportText;
using testing::ExpectedRow;
using testing::Padded;
using testing::TableBuilder;
using yal::testing::ReadHostFile;
using yal::testing::RunProgram;
using yal::testing::WriteHostFile;

using yal::testing::Contains;

// Splits at CR LF and leaves the line ends out. Whatever follows the last CR LF is dropped:
// "a\r\n\r\nb" gives "a" and an empty line, but no "b".
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class Tablexor : public ::testing::Test {
protected:
    // The program starts in the temporary directory, so tests name files without a path. With the
    // default input the program meets the end of input at its first question.
    yal::testing::ProgramOutcome Run(std::vector<std::string> arguments, std::string input = "") {
        return RunProgram({"tablexor", std::move(arguments), {}, std::move(input), directory_.path()});
    }
    void Put(const std::string& name, const std::string& bytes) { WriteHostFile(directory_ / name, bytes); }
    std::string Read(const std::string& name) { return ReadHostFile(directory_ / name); }
    bool Exists(const std::string& name) { return std::filesystem::exists(directory_ / name); }

    // A row takes 19 bytes: the deletion flag, 10 for NAME and 8 for ORT. The header takes 97: 32
    // fixed bytes, two descriptors of 32 and the terminator. The test with a cut table relies on
    // these sizes.
    static std::string ThreeAddresses() {
        return TableBuilder()
            .Character("NAME", 10)
            .Character("ORT", 8)
            .Row("Meier     K\x94ln    ")
            .DeletedRow("Schulze   Bonn    ")
            .Row("Huber     Graz    ")
            .Bytes();
    }
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(Tablexor, ThreeRowsGiveTheExactTextFile) {
    // The table holds code page 437: "Köln" with the byte 94h.
    Put("KUNDEN.DBF", ThreeAddresses());
    auto outcome = Run({"KUNDEN.DBF", "/F"});
    EXPECT_EQ(outcome.exitCode, 0);
    std::string text = Read("KUNDEN.TXT");
    EXPECT_EQ(text, ExpectedImportText("KUNDEN.DBF", "KUNDEN.TXT", {"NAME", "ORT"},
                                       {ExpectedRow{' ', {"Meier     ", "K\x94ln    "}},
                                        ExpectedRow{'*', {"Schulze   ", "Bonn    "}},
                                        ExpectedRow{' ', {"Huber     ", "Graz    "}}}));
    std::vector<std::string> lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 3u + 3 * 4 + 2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(lines[3 + 4 * row], "");
        // "DATA SET  #" has 11 characters, the two numbers 6 each, " / " 3 and the flag 1,
        // together 27. A field line has 10 name bytes, ": " and the content: 22 for NAME, 20 for
        // ORT.
        EXPECT_EQ(lines[4 + 4 * row].size(), 27u);
        EXPECT_EQ(lines[5 + 4 * row].size(), 22u);
        EXPECT_EQ(lines[6 + 4 * row].size(), 20u);
    }
    EXPECT_EQ(lines[8], "DATA SET  #     2 /      3*");
    // The length must be given, since the constructor would otherwise stop at the first zero byte.
    EXPECT_EQ(lines[9], std::string("NAME\0\0\0\0\0\0: Schulze   ", 22));
    EXPECT_TRUE(Contains(outcome.output, "PREMATURE INTERRUPT WITH <ESC>\nCONVERT KUNDEN.DBF\n     TO KUNDEN.TXT\n"));
    EXPECT_TRUE(Contains(outcome.output, "\nOK\n"));
    // The progress line is a direct screen write; plain output leaves it out.
    EXPECT_FALSE(Contains(outcome.output, "DATA SET No."));
}

TEST_F(Tablexor, TableWithoutRowsGivesHeadAndEndLines) {
    Put("LEER.DBF", TableBuilder().Character("NAME", 10).Bytes());
    EXPECT_EQ(Run({"LEER.DBF", "/f"}).exitCode, 0);
    EXPECT_EQ(Read("LEER.TXT"), ExpectedImportText("LEER.DBF", "LEER.TXT", {"NAME"}, {}));
}

TEST_F(Tablexor, FieldsBeyondTwentyFiveAreConvertedToo) {
    TableBuilder builder;
    std::vector<std::string> names;
    std::string row;
    // Each field holds its own number ("1 " to "30"), so a lost or swapped field shows up in the
    // comparison.
    for (int f = 1; f <= 30; ++f) {
        names.push_back("F" + std::to_string(f));
        builder.Character(names.back(), 2);
        row += Padded(std::to_string(f), 2);
    }
    Put("BREIT.DBF", builder.Row(row).Bytes());
    EXPECT_EQ(Run({"BREIT.DBF", "/F"}).exitCode, 0);
    ExpectedRow expected;
    for (int f = 1; f <= 30; ++f) expected.contents.push_back(Padded(std::to_string(f), 2));
    EXPECT_EQ(Read("BREIT.TXT"), ExpectedImportText("BREIT.DBF", "BREIT.TXT", names, {expected}));
}

// The three line ends in the input answer the "-> ENTER" after each of the three rows. The heading
// still names KUNDEN.TXT, though no such file is made. Byte 94h comes out as "ö".
TEST_F(Tablexor, AnyOtherSecondArgumentShowsTheTableOnTheScreen) {
    Put("KUNDEN.DBF", ThreeAddresses());
    // Zero bytes of the names show as blanks, as on the DOS screen.
    auto outcome = Run({"KUNDEN.DBF", "/x"}, "\n\n\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_FALSE(Exists("KUNDEN.TXT"));
    EXPECT_TRUE(Contains(outcome.output,
                         "PREMATURE INTERRUPT WITH <Ctrl-Break>\n"
                         "CONVERT KUNDEN.DBF\n"
                         "     TO KUNDEN.TXT\n"
                         "\n"
                         "KUNDEN.DBF 1 / 3 \n"
                         "NAME      : Meier     \n"
                         "ORT       : Köln    \n"
                         "-> ENTER\n"
                         "\n"
                         "KUNDEN.DBF 2 / 3*\n"))
        << outcome.output;
    EXPECT_TRUE(Contains(outcome.output, "KUNDEN.DBF 3 / 3 \nNAME      : Huber     \nORT       : Graz    \n-> ENTER\n\nEND OF DBASE-FILE\n"));
}

TEST_F(Tablexor, OverwriteQuestionTakesOnlyJ) {
    Put("KUNDEN.DBF", ThreeAddresses());
    struct Case {
        const char* answer;
        bool overwritten;
    } cases[] = {{"N\n", false}, {"x\n", false}, {"", false}, {"j\n", true}, {"J\n", true}};
    for (const Case& c : cases) {
        // The old text is put back for every case, because an accepted answer has replaced it.
        Put("KUNDEN.TXT", "alter Inhalt\r\n");
        auto outcome = Run({"KUNDEN.DBF", "/F"}, c.answer);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(Contains(outcome.output, "FILE \"KUNDEN.TXT\" EXISTS, OVERWRITE ? <J/N>: ")) << c.answer;
        EXPECT_EQ(Read("KUNDEN.TXT") != "alter Inhalt\r\n", c.overwritten) << c.answer;
        EXPECT_EQ(Contains(outcome.output, "\nOK\n"), c.overwritten) << c.answer;
        if (*c.answer == '\0') {
            EXPECT_TRUE(Contains(outcome.output, "<J/N>: N\n")) << "ended input answers N";
        }
    }
}

// The text is made again from the table whenever it is needed: it takes the old text's place
// whole, in a new file and a new file over an old one alike, without waiting for the disk.
TEST_F(Tablexor, TheTextDoesNotWaitForTheDisk) {
    Put("KUNDEN.DBF", ThreeAddresses());
    // The first pass finds no KUNDEN.TXT and needs no answer; the second finds the text of the
    // first and agrees to overwrite it.
    for (const char* answer : {"", "J\n"}) {
        yal::testing::ProgramOutcome outcome;
        auto syncs = yal::testing::DiskSyncsOf({"tablexor", {"KUNDEN.DBF", "/F"}, {}, answer, directory_.path()}, outcome);
        if (!syncs) GTEST_SKIP() << "strace cannot trace here";
        EXPECT_TRUE(Contains(outcome.output, "\nOK\n")) << outcome.output;
        // An empty list means that the trace saw no sync call.
        EXPECT_EQ(*syncs, std::vector<std::string>{});
        EXPECT_TRUE(Contains(Read("KUNDEN.TXT"), "Huber"));
    }
}

TEST_F(Tablexor, ArgumentsAndMissingFiles) {
    auto syntax = Run({});
    EXPECT_EQ(syntax.exitCode, 0);
    EXPECT_TRUE(Contains(syntax.output,
                         "\nTABLEXOR TEXT EXPORT  FORMAT A 12/1992\n"
                         "SYNTAX:  TABLEXOR Filename.dbf [/F]\n"
                         "                                /F  IS A OPTIONAL PARAMETER\n"
                         "With parameter /f write data in the file Filename.TXT\n"));
    auto missing = Run({"FEHLT.DBF", "/F"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Contains(missing.output, "FILE NOT FOUND \"FEHLT.DBF\"\n"));
    EXPECT_FALSE(Exists("FEHLT.TXT"));
    // A FIFO once made the program wait for ever for someone to write to it.
    ASSERT_EQ(::mkfifo((directory_ / "FIFO.DBF").c_str(), 0600), 0);
    // Being there is not enough: a FIFO is reported just like a missing table.
    auto fifo = Run({"FIFO.DBF", "/F"});
    EXPECT_EQ(fifo.exitCode, 2);
    EXPECT_TRUE(Contains(fifo.output, "FILE NOT FOUND \"FIFO.DBF\"\n"));
    EXPECT_FALSE(Exists("FIFO.TXT"));
}

// The text name is the table name up to its point with TXT after it; without a point nothing of
// "kunden" is left, and the file is called just TXT.
TEST_F(Tablexor, NameWithoutPointWritesTxt) {
    Put("kunden", ThreeAddresses());
    EXPECT_EQ(Run({"kunden", "/F"}).exitCode, 0);
    EXPECT_TRUE(Contains(Read("TXT"), "CONVERT kunden TO TXT\r\n"));
}

TEST_F(Tablexor, TableNamedLikeItsTextFileIsNotDestroyed) {
    std::string table = ThreeAddresses();
    Put("DATEN.TXT", table);
    // The J would agree to an overwrite, so the table survives because of the refusal itself and
    // not because a question went unanswered.
    auto outcome = Run({"DATEN.TXT", "/F"}, "J\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(Contains(outcome.output, "FILE \"DATEN.TXT\" IS THE DBASE-FILE ITSELF, NOT OVERWRITTEN"));
    EXPECT_EQ(Read("DATEN.TXT"), table);
}

TEST_F(Tablexor, TableShorterThanItsHeaderKeepsThePartlyWrittenText) {
    std::string table = ThreeAddresses();
    table.resize(97 + 19 + 14);  // header, the first row and 14 of the second row's 19 bytes
    Put("KURZ.DBF", table);
    auto outcome = Run({"KURZ.DBF", "/F"});
    EXPECT_EQ(outcome.exitCode, 100);
    EXPECT_TRUE(Contains(outcome.output, "Laufzeitfehler 100 bei \"KURZ.DBF\": Tabelle endet in Datensatz 2 von 3\n"))
        << outcome.output;
    // With complete false, the helper stops after row 1 without its line end, while 3 is still
    // given as the row count. So the next piece begins with two line ends: one closes row 1, the
    // other is the blank line.
    std::string expected = ExpectedImportText("KURZ.DBF", "KURZ.TXT", {"NAME", "ORT"},
                                              {ExpectedRow{' ', {"Meier     ", "K\x94ln    "}}}, false, 3);
    // The 14 bytes of row 2 are the flag, all 10 of NAME and 3 of ORT, so the text breaks off at
    // "Bon". The 27 counts NAME's line with its line end (24) and "ORT"; seven zero bytes then
    // fill that name to ten.
    expected += "\r\n\r\nDATA SET  #     2 /      3*\r\n" + std::string("NAME\0\0\0\0\0\0: Schulze   \r\nORT", 27) +
                std::string(7, '\0') + ": Bon";
    EXPECT_EQ(Read("KURZ.TXT"), expected);
}

TEST_F(Tablexor, DamagedHeadersEndWithAMessageAndLeaveTheTextFile) {
    std::string good = ThreeAddresses();
    struct Case {
        const char* what;
        std::string table;
        const char* message;
    } cases[] = {
        {"truncated header", good.substr(0, 20), "Tabellenkopf unvollständig"},
        {"header length below 32", TableBuilder().Character("NAME", 10).HeaderLength(20).Row("Meier     ").Bytes(),
         "keine dBase-Tabelle: Kopflänge 20 Bytes"},
        {"descriptors past the end", good.substr(0, 50), "Feldbeschreibungen unvollständig"},
        {"zero-length file", "", "Tabellenkopf unvollständig"},
    };
    // Each table fails in its header, before any row is read. The old text must stay whole even
    // though a J is waiting in the input.
    for (const Case& c : cases) {
        Put("KAPUTT.DBF", c.table);
        Put("KAPUTT.TXT", "alter Inhalt\r\n");
        auto outcome = Run({"KAPUTT.DBF", "/F"}, "J\n");
        EXPECT_EQ(outcome.exitCode, 100) << c.what;
        EXPECT_TRUE(Contains(outcome.output, std::string("Laufzeitfehler 100 bei \"KAPUTT.DBF\": ") + c.message))
            << c.what << "\n"
            << outcome.output;
        EXPECT_EQ(Read("KAPUTT.TXT"), "alter Inhalt\r\n") << c.what;
    }
}

// The header claims 4294967295 rows but only two exist, so the run ends with error 100 at row 3
// and keeps both good rows. A count wider than its six columns is printed in full.
TEST_F(Tablexor, AbsurdRowCountEndsAtTheEndOfTheTable) {
    Put("VIELE.DBF", TableBuilder().Character("NAME", 4).Row("Anna").Row("Bert").RowCount(0xFFFFFFFF).Bytes());
    auto outcome = Run({"VIELE.DBF", "/F"});
    EXPECT_EQ(outcome.exitCode, 100);
    EXPECT_TRUE(Contains(outcome.output, "Tabelle endet in Datensatz 3 von 4294967295"));
    std::string text = Read("VIELE.TXT");
    EXPECT_TRUE(Contains(text, "DATA SET  #     2 / 4294967295 \r\nNAME\0\0\0\0\0\0: Bert\r\n"s));
    EXPECT_FALSE(Contains(text, "DATA SET  #     3")) << "the end-of-file mark 1Ah is no data set";
}

// Unlike a missing table or a FIFO, which end with 2, a directory gives error 5.
TEST_F(Tablexor, DirectoryInPlaceOfTheTableIsAReadFailure) {
    std::filesystem::create_directory(directory_ / "ORDNER.DBF");
    auto outcome = Run({"ORDNER.DBF", "/F"});
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_TRUE(Contains(outcome.output, "Laufzeitfehler 5 bei \"ORDNER.DBF\": Zugriff verweigert"));
}

TEST_F(Tablexor, FullDiskIsAWriteFailure) {
    Put("KUNDEN.DBF", ThreeAddresses());
    Put("KUNDEN.TXT", "old");
    auto outcome = [&] {
        // The limit lives only inside the lambda, so it is lifted before the test reads files and
        // reports results.
        yal::testing::FileSizeLimit full(0);
        return Run({"KUNDEN.DBF", "/F"}, "J\n");
    }();
    EXPECT_EQ(outcome.exitCode, 101);
    EXPECT_EQ(Read("KUNDEN.TXT"), "old");
    EXPECT_TRUE(Contains(outcome.output, "Laufzeitfehler 101 bei \"KUNDEN.TXT\": Datenträger voll")) << outcome.output;
    EXPECT_FALSE(Contains(outcome.output, "\nOK\n"));
}

TEST_F(Tablexor, PagesThroughTheTableOnARealTerminal) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    Put("KUNDEN.DBF", ThreeAddresses());
    std::string script = std::string(YAL_SOURCE_DIR) + "/dbase/tablexor/tests/fixtures/tmux_paging.sh";
    EXPECT_EQ(yal::testing::RunShell("'" + script + "' '" + yal::testing::BuiltProgram("tablexor") + "' '" +
                                     directory_.path().string() + "' KUNDEN.DBF"),
              0);
    // 130 is kBreakExitCode: the paging was ended by Ctrl-Break, not by reaching the last row.
    EXPECT_EQ(Read("exit.txt"), "130\n");
    EXPECT_FALSE(Exists("KUNDEN.TXT"));
}

}  // namespace
}  // namespace yal::dbase
