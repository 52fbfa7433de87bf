#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "dbase/tablexor/tests/expected_import_text.hpp"
#include "platform/testing/program_run.hpp"

// Tables written by tools that are not ours: shapelib (its dbfcreate and dbfadd programs,
// and its library for the field types those programs cannot write) and GDAL's ogr2ogr from
// a CSV file. Each must convert to exactly the text its values give.

namespace yal::dbase {
namespace {

using testing::ExpectedImportText;
using testing::ExpectedRow;
using testing::Padded;
using testing::RightAligned;
using yal::testing::ReadHostFile;
using yal::testing::RunProgram;
using yal::testing::RunShell;
using yal::testing::ToolAvailable;
using yal::testing::WriteHostFile;

class ThirdPartyTable : public ::testing::Test {
protected:
    int Shell(const std::string& command) { return RunShell("cd '" + directory_.path().string() + "' && " + command); }
    yal::testing::ProgramOutcome Convert(const std::string& dbaseName) {
        return RunProgram({"tablexor", {dbaseName, "/F"}, {}, "", directory_.path()});
    }
    std::string Read(const std::string& name) { return ReadHostFile(directory_ / name); }
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(ThirdPartyTable, DbfcreateAndDbfaddWithCharacterAndNumericFields) {
    if (!ToolAvailable("dbfcreate") || !ToolAvailable("dbfadd")) GTEST_SKIP() << "shapelib's dbfcreate/dbfadd are not installed";
    ASSERT_EQ(Shell("dbfcreate LAGER -s TEIL 12 -s ORT 8 -n MENGE 6 2 && dbfadd LAGER 'Schraube M6' 'Regal 3' 120 && "
                    "dbfadd LAGER Mutter Kiste 7.5 && dbfadd LAGER '' '' 0"),
              0);
    // The table is LAGER.dbf; the DOS name finds it in any letter case.
    auto outcome = Convert("LAGER.DBF");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(Read("LAGER.TXT"),
              ExpectedImportText("LAGER.DBF", "LAGER.TXT", {"TEIL", "ORT", "MENGE"},
                                 {ExpectedRow{' ', {Padded("Schraube M6", 12), Padded("Regal 3", 8), "120.00"}},
                                  ExpectedRow{' ', {Padded("Mutter", 12), Padded("Kiste", 8), "  7.50"}},
                                  ExpectedRow{' ', {Padded("", 12), Padded("", 8), "  0.00"}}}));
}

TEST_F(ThirdPartyTable, ShapelibWithDateLogicalLongCharacterAndDeletedRow) {
    if (!ToolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
    std::string script = std::string(YAL_SOURCE_DIR) + "/dbase/tablexor/tests/fixtures/shapelib_table.py";
    if (Shell("python3 '" + script + "' KUNDEN.DBF") != 0) GTEST_SKIP() << "shapelib's library (libshp) is not installed";
    auto outcome = Convert("KUNDEN.DBF");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(Read("KUNDEN.TXT"),
              ExpectedImportText("KUNDEN.DBF", "KUNDEN.TXT", {"NAME", "DATUM", "AKTIV", "MENGE", "NOTIZ"},
                                 {ExpectedRow{' ', {Padded("Meier", 10), "20240115", "T", "   12", Padded("kurz", 255)}},
                                  ExpectedRow{'*', {Padded("Schulze", 10), "20231231", "F", "   -7", std::string(254, 'x') + "!"}},
                                  ExpectedRow{' ', {Padded("Huber", 10), "19990203", "T", "    0", Padded("", 255)}}}));
}

TEST_F(ThirdPartyTable, Ogr2ogrFromCsvInCodePage437WithARowDeletedByOgrinfo) {
    if (!ToolAvailable("ogr2ogr") || !ToolAvailable("ogrinfo")) GTEST_SKIP() << "gdal-bin (ogr2ogr, ogrinfo) is not installed";
    WriteHostFile(directory_ / "artikel.csv",
                  "NAME,ORT,DATUM,AKTIV,MENGE,PREIS\n"
                  "Meier,Köln,2024-01-15,1,12,3.5\n"
                  "Schulze,Bonn,2023-12-31,0,7,10.25\n"
                  "Müller,Graz,1999-02-03,1,-4,0\n");
    WriteHostFile(directory_ / "artikel.csvt", "\"String(10)\",\"String(8)\",\"Date\",\"Integer(Boolean)\",\"Integer(6)\",\"Real(8.2)\"\n");
    ASSERT_EQ(Shell("ogr2ogr -f 'ESRI Shapefile' -lco ENCODING=CP437 ARTIKEL.dbf artikel.csv 2>&1 && "
                    "ogrinfo -q -oo AUTO_REPACK=NO -dialect SQLite ARTIKEL.dbf "
                    "-sql \"DELETE FROM ARTIKEL WHERE NAME='Schulze'\" >/dev/null 2>&1"),
              0);
    auto outcome = Convert("ARTIKEL.dbf");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // GDAL writes a boolean as a one-digit number; "Köln" and "Müller" arrive in code page 437.
    EXPECT_EQ(Read("ARTIKEL.TXT"),
              ExpectedImportText("ARTIKEL.dbf", "ARTIKEL.TXT", {"NAME", "ORT", "DATUM", "AKTIV", "MENGE", "PREIS"},
                                 {ExpectedRow{' ', {Padded("Meier", 10), Padded("K\x94ln", 8), "20240115", "1",
                                                    RightAligned("12", 6), RightAligned("3.50", 8)}},
                                  ExpectedRow{'*', {Padded("Schulze", 10), Padded("Bonn", 8), "20231231", "0",
                                                    RightAligned("7", 6), RightAligned("10.25", 8)}},
                                  ExpectedRow{' ', {Padded("M\x81ller", 10), Padded("Graz", 8), "19990203", "1",
                                                    RightAligned("-4", 6), RightAligned("0.00", 8)}}}));
}

// Tables from another project's test suite (see fixtures/third_party/SOURCES.md).
class RealTable : public ThirdPartyTable {
protected:
    void CopyFixture(const std::string& name) {
        std::filesystem::copy_file(std::string(YAL_SOURCE_DIR) + "/dbase/tablexor/tests/fixtures/third_party/" + name,
                                   directory_ / name);
    }
    // A Python that has dbfread, the reader the expected text comes from; empty if none.
    static std::string PythonWithDbfread() {
        for (const char* python : {"python3", "/usr/bin/python3"})
            if (RunShell(std::string(python) + " -c 'import dbfread' >/dev/null 2>&1") == 0) return python;
        return {};
    }
};

// Visual FoxPro keeps a 263-byte database link behind the descriptors' terminator, inside
// the header length: read as descriptors, it gave fields named with CR and NUL bytes, and
// rows so long that a table of 16 rows ended in its 12th.
TEST_F(RealTable, VisualFoxProTablesReadAsDbfreadReadsThem) {
    struct Case {
        const char* table;
        const char* text;
        std::size_t fields;
        const char* lastDataSet;
    } cases[] = {{"calls.dbf", "calls.TXT", 6, "DATA SET  #    16 /     16 \r\nCALL_ID\0\0\0: "},
                 {"dbase_30.dbf", "dbase_30.TXT", 145, "DATA SET  #    34 /     34 \r\nACCESSNO\0\0: "}};
    std::string python = PythonWithDbfread();
    for (const Case& c : cases) {
        CopyFixture(c.table);
        auto outcome = Convert(c.table);
        ASSERT_EQ(outcome.exitCode, 0) << c.table << "\n" << outcome.output;
        std::string text = Read(c.text);
        std::string firstSet = text.substr(text.find("DATA SET  #     1"));
        firstSet = firstSet.substr(0, firstSet.find("\r\n\r\n"));
        EXPECT_EQ(static_cast<std::size_t>(std::count(firstSet.begin(), firstSet.end(), '\n')), c.fields) << c.table;
        EXPECT_NE(text.find(std::string(c.lastDataSet, std::strlen(c.lastDataSet) + 3)), std::string::npos) << c.table;
        EXPECT_EQ(text.find("\r\n\r: "), std::string::npos) << c.table << ": a field named by the terminator";
        if (python.empty()) continue;
        ASSERT_EQ(Shell(python + " '" + YAL_SOURCE_DIR + "/dbase/tablexor/tests/fixtures/dbfread_text.py' " + c.table + " " +
                        c.table + " " + c.text + " > expected.txt"),
                  0);
        EXPECT_EQ(text, Read("expected.txt")) << c.table;
    }
    if (python.empty()) GTEST_SKIP() << "dbfread (python3-dbfread) is not installed: only the structure was checked";
}

// dBase 7 keeps 32 name bytes in 48-byte descriptors after a language driver name; the
// import text takes the first 10 name bytes, as of every table.
TEST_F(RealTable, Dbase7TableWithItsOwnDescriptorLayout) {
    CopyFixture("dbase_8c.dbf");
    auto outcome = Convert("dbase_8c.dbf");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    std::string text = Read("dbase_8c.TXT");
    std::string expectedStart =
        ExpectedImportText("dbase_8c.dbf", "dbase_8c.TXT", {"ID", "Name", "Species", "Length CM", "Descriptio", "OLE Graphi"},
                           {ExpectedRow{' ', {std::string("\x80\0\0\x01", 4), Padded("Clown Triggerfish", 30),
                                              Padded("Ballistoides conspicillum", 40), RightAligned("100.0000", 20),
                                              RightAligned("834", 10), RightAligned("836", 10)}}},
                           false, 10);
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(text.find("DATA SET  #    10 /     10 \r\nID"), std::string::npos);
    std::string end = "\r\n\r\nEND IMPORT dbase_8c.dbf\r\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

}  // namespace
}  // namespace yal::dbase
