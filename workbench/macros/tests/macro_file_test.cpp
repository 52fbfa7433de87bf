#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/macros/macro_file.hpp"

namespace yal::workbench {
namespace {

// One macro file with the cases that matter; each row looks one key up in it.
const std::string kMacroFile =
    "Kommentarzeile\r\n"
    "\"a\"Seriennummer#<#<\r\n"
    "\" \"mit Leerzeichen  \r\n"
    "\"b\"erste Zeile\r\n"
    "\"b\"zweite Zeile\r\n"
    "\"c\"\r\n"
    "\"d\"##<#\r\n"
    "\"e\"unter Linux bearbeitet\n"
    "\"L\"" + std::string(300, 'x') + "\r\n"
    "'f'falsche Anf\x81hrung\r\n"
    "\"g Form ohne zweites Zeichen\r\n"
    "\"\x7f\"kein Makrozeichen\r\n";

TEST(FindMacro, TheFirstLineForAKeyCounts) {
    struct Case {
        char key;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {'a', "Seriennummer\r\n\r\n"},           // two line breaks
        {'A', std::nullopt},                     // capitals are other keys
        {' ', "mit Leerzeichen  "},              // a blank key, trailing blanks kept
        {'b', "erste Zeile"},                    // two lines for one key
        {'c', ""},                               // a key with an empty text
        {'d', "#\r\n#"},                         // the pairs are found left to right
        {'e', "unter Linux bearbeitet"},         // a lone LF ends the line
        {'L', std::string(252, 'x')},            // the line is cut after 255 characters
        {'f', std::nullopt},                     // other lines are comments
        {'g', std::nullopt},
        {'\x7f', std::nullopt},                  // no macro key
        {'\x1b', std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindMacro(kMacroFile, c.key), c.text) << int(c.key);
}

TEST(FindMacro, AnEmptyFileHoldsNoMacro) { EXPECT_EQ(FindMacro("", 'a'), std::nullopt); }

TEST(MacroFilePath, AnEmptyNameMeansTheDefaultFile) {
    EXPECT_EQ(MacroFilePath("C:\\YAL\\", ""), "C:\\YAL\\MAKROS.MAK");
    EXPECT_EQ(MacroFilePath("C:\\YAL\\", "PRNTCODE.MAK"), "C:\\YAL\\PRNTCODE.MAK");
}

class MacroFileLookup : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return (directory_ / name).string(); }
    testing::TemporaryDirectory directory_;
};

TEST_F(MacroFileLookup, ReadsTheMacroOfAKey) {
    testing::WriteHostFile(directory_ / "MAKROS.MAK", kMacroFile);
    MacroLookup found = LookUpMacro(Path("makros.mak"), 'a');
    EXPECT_EQ(found.outcome, MacroLookup::Outcome::Found);
    EXPECT_EQ(found.text, "Seriennummer\r\n\r\n");
    EXPECT_EQ(LookUpMacro(Path("MAKROS.MAK"), 'z').outcome, MacroLookup::Outcome::NotDefined);
    EXPECT_EQ(testing::ReadHostFile(directory_ / "MAKROS.MAK"), kMacroFile);
}

TEST_F(MacroFileLookup, AMissingFileIsCreatedEmpty) {
    MacroLookup lookup = LookUpMacro(Path("PRNTCODE.MAK"), 'a');
    EXPECT_EQ(lookup.outcome, MacroLookup::Outcome::FileMissing);
    EXPECT_TRUE(lookup.created);
    EXPECT_EQ(testing::ReadHostFile(directory_ / "PRNTCODE.MAK"), "");
    // The next lookup finds the file, and no macro in it.
    EXPECT_EQ(LookUpMacro(Path("PRNTCODE.MAK"), 'a').outcome, MacroLookup::Outcome::NotDefined);
}

TEST_F(MacroFileLookup, AMissingDirectoryCreatesNothing) {
    MacroLookup lookup = LookUpMacro(Path("FEHLT/MAKROS.MAK"), 'a');
    EXPECT_EQ(lookup.outcome, MacroLookup::Outcome::FileMissing);
    EXPECT_FALSE(lookup.created);
}

TEST_F(MacroFileLookup, AnUnreadableFileIsLeftAlone) {
    // A directory of that name cannot be read even by root.
    std::filesystem::create_directory(directory_ / "MAKROS.MAK");
    testing::WriteHostFile(directory_ / "MAKROS.MAK" / "inhalt", "bleibt");
    MacroLookup lookup = LookUpMacro(Path("MAKROS.MAK"), 'a');
    EXPECT_EQ(lookup.outcome, MacroLookup::Outcome::FileUnreadable);
    EXPECT_FALSE(lookup.error.empty());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "MAKROS.MAK" / "inhalt"), "bleibt");
}

TEST_F(MacroFileLookup, AKeyOutsideBlankToTildeReadsNoFile) {
    MacroLookup lookup = LookUpMacro(Path("MAKROS.MAK"), '\x0d');
    EXPECT_EQ(lookup.outcome, MacroLookup::Outcome::NotDefined);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "MAKROS.MAK"));
}

}  // namespace
}  // namespace yal::workbench
