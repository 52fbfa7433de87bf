#include <gtest/gtest.h>

#include <ctime>

#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/testing/program_run.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/file_dialog.hpp"
#include "tui/file_list.hpp"
#include "tui/file_names.hpp"
#include "tui/program.hpp"
#include "tui/tests/screen_text.hpp"

namespace yal::tui::testing {
namespace {

namespace key = platform::key;

// Drive C: is a fresh directory and the current one.
class FileNamesTest : public ::testing::Test {
protected:
    // The next two members use this path, so it is declared first. Destruction runs the other way
    // round, so the directory goes last.
    yal::testing::TemporaryDirectory home;
    yal::testing::EnvironmentVariable driveC{"YAL_DRIVE_C", home.path().string()};
    yal::testing::WorkingDirectory current{home.path()};
};

TEST(FittedNames, ACutNameEndsInItsMarkAndAPathKeepsItsEnd) {
    struct Case {
        const char* text;
        int width;
        const char* name;  // FittedName
        const char* path;  // FittedPath
    } cases[] = {
        {"ca-certificates", 15, "ca-certificates", "ca-certificates"},
        {"ca-certificates-java", 15, "ca-certificate\xAF", "\xAEtificates-java"},
        {"LANGERNAME\\", 8, "LANGER\xAF\\", "\xAE" "ERNAME\\"},
        {"abc", 1, "\xAF", "\xAE"},
        {"abc", 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedName(c.text, c.width), c.name) << c.text << " " << c.width;
        EXPECT_EQ(FittedPath(c.text, c.width), c.path) << c.text << " " << c.width;
        EXPECT_LE(FittedName(c.text, c.width).size(), static_cast<std::size_t>(c.width));
    }
}

TEST_F(FileNamesTest, NamesExpandAgainstTheDialogsDirectory) {
    struct Case {
        const char* name;
        const char* base;
        const char* full;
    };
    const Case cases[] = {
        {"A.TXT", "C:\\WORK\\", "C:\\WORK\\A.TXT"},
        {"..\\A.TXT", "C:\\WORK\\", "C:\\A.TXT"},
        {"\\A.TXT", "C:\\WORK\\", "C:\\A.TXT"},
        {"unter/b.txt", "C:\\WORK\\", "C:\\WORK\\unter\\b.txt"},
        {"c:a.txt", "C:\\WORK\\", "C:\\WORK\\a.txt"},
        {"D:A.TXT", "C:\\WORK\\", "D:\\A.TXT"},
        {"D:A.TXT", "D:\\TEXTE\\", "D:\\TEXTE\\A.TXT"},
        {"..", "C:\\", "C:\\"},
        {"*.MAK", "C:\\YAL\\", "C:\\YAL\\*.MAK"},
        {"", "C:\\WORK\\", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandFileName(c.name, c.base), c.full) << c.name << " in " << c.base;
}

TEST_F(FileNamesTest, WhatMakesAValidNameAndTheParts) {
    EXPECT_TRUE(IsValidFileName("C:\\TEXTE\\BRIEF 1 (alt).TXT"));
    EXPECT_TRUE(IsValidFileName("C:\\" + std::string(200, 'x'))) << "the length is for the host to judge";
    // The last two are refused because no name is left after the backslash or the colon.
    for (const char* bad : {"C:\\A|B", "C:\\A<B", "C:\\A>B", "C:\\\"A\"", "C:\\A\tB", "C:\\TEXTE\\", "C:"})
        EXPECT_FALSE(IsValidFileName(bad)) << bad;
    EXPECT_EQ(DirectoryPart("C:\\TEXTE\\A.TXT"), "C:\\TEXTE\\");
    EXPECT_EQ(NamePart("C:\\TEXTE\\A.TXT"), "A.TXT");
    // Only the drive belongs to the directory part here; no backslash is added.
    EXPECT_EQ(DirectoryPart("D:A.TXT"), "D:");
    EXPECT_EQ(DirectoryPart("A.TXT"), "");
    EXPECT_TRUE(IsDriveRoot("C:\\"));
    EXPECT_FALSE(IsDriveRoot("C:\\TEXTE\\"));
}

// Turns a local date into a time stamp. std::tm counts years from 1900 and months from 0, so May
// 2023 is stored as 123 and 4. With tm_isdst at -1, mktime works out itself whether summer time
// applies.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_isdst = -1;
    return std::mktime(&time);
}

// The three times cover the edges of the 12-hour clock: 14:05 is 2:05p, 0:30 is 12:30a and 23:59
// is 11:59p. A day below 10 is padded with a blank, and a directory shows a word in place of its
// size.
TEST(FileInfoLineTest, TheStandardStyleHasEnglishMonthsAndThe12HourClock) {
    FileEntry file{"BRIEF.TXT", platform::attribute::Archive, 1234, LocalTime(2023, 5, 7, 14, 5)};
    EXPECT_EQ(FileInfoLine(file, StandardFileInfoStyle()), " BRIEF.TXT    1234        May  7, 2023   2:05p");
    file.modified = LocalTime(2023, 10, 9, 0, 30);
    EXPECT_EQ(FileInfoLine(file, StandardFileInfoStyle()), " BRIEF.TXT    1234        Oct  9, 2023  12:30a");
    FileEntry longName{"EIN-SEHR-LANGER-NAME.TEXT", platform::attribute::Directory, 0, LocalTime(2024, 12, 31, 23, 59)};
    EXPECT_EQ(FileInfoLine(longName, StandardFileInfoStyle()), " EIN-SEHR-LANGER-NAME.TEXT Directory   Dec 31, 2024  11:59p")
        << "a longer name pushes the rest to the right";
}

class ListingTest : public FileNamesTest {
protected:
    // Writes a file with the single character x below the directory that serves as drive C:. The
    // name may contain a subdirectory.
    void File(const std::string& name) { yal::testing::WriteHostFile(home / name, "x"); }
    std::vector<std::string> Names(const ListingRequest& request) {
        std::vector<std::string> names;
        for (const FileEntry& entry : ReadListing(request).entries) names.push_back(entry.name);
        return names;
    }
};

TEST_F(ListingTest, FilesThenDirectoriesThenTheParentEachSortedIgnoringCase) {
    // The files are created out of order and in mixed case, so the order of the listing has to
    // come from sorting.
    for (const char* name : {"b.txt", "A.TXT", "C.DOC", ".hidden"}) File(name);
    std::filesystem::create_directories(home / "sub" / "tief");
    std::filesystem::create_directory(home / "Archiv");
    std::filesystem::create_directory(home / ".git");
    ListingRequest request{"C:\\", "*.*"};
    EXPECT_EQ(Names(request), (std::vector<std::string>{"A.TXT", "b.txt", "C.DOC", "Archiv", "sub"}))
        << "plain files only by default; no parent at the drive root";
    // Names that start with a dot count as hidden. This setting is for files only: .hidden appears
    // in the later listings while the directory .git stays out.
    request.fileAttributes |= platform::attribute::Hidden;
    request.mask = "*.TXT";
    EXPECT_EQ(Names(request), (std::vector<std::string>{"A.TXT", "b.txt", "Archiv", "sub"}))
        << "the mask is for files, not directories";
    request.mask = "*.*";
    EXPECT_EQ(Names(request), (std::vector<std::string>{".hidden", "A.TXT", "b.txt", "C.DOC", "Archiv", "sub"}));
    request.withDirectories = false;
    EXPECT_EQ(Names(request), (std::vector<std::string>{".hidden", "A.TXT", "b.txt", "C.DOC"}));
    // Below the root the parent comes last, after the directories.
    EXPECT_EQ(Names({"C:\\sub\\", "*.*"}), (std::vector<std::string>{"tief", ".."}));
    // Four files match at this point, so a limit of 2 cuts the list and complete has to report it.
    request.entryLimit = 2;
    Listing cut = ReadListing(request);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.entries.size(), 2u);
}

// The framework's own dialog in a bare program.
class StandardDialogTest : public ListingTest {
protected:
    // The base fixture is built first, so drive C: is mapped before the program starts. Ending
    // with the input lets ExecuteDialog return even if no key closes the dialog.
    StandardDialogTest() {
        program.SetEndWhenInputRunsOut(true);
        program.Init();
    }
    std::string Row(int row) const { return terminal.RowUtf8(row); }
    platform::HeadlessTerminal terminal{80, 25};
    Program program{terminal};
};

TEST_F(StandardDialogTest, ReplaceEndsWithItsCommandAndTheFullName) {
    File("ALT.TXT");
    FileDialog dialog(program, "*.TXT", "Sichern", "~N~ame", fdOKButton | fdReplaceButton | fdClearButton, 1);
    terminal.PushKey(GetAltCode('D'));
    terminal.PushKey(GetAltCode('E'));
    EXPECT_EQ(program.ExecuteDialog(dialog), cmFileReplace);
    EXPECT_EQ(dialog.FileName(), "C:\\ALT.TXT");
    EXPECT_NE(Screen(terminal).find("Ersetzen"), std::string::npos);
    EXPECT_NE(Screen(terminal).find("Leeren"), std::string::npos);
    EXPECT_EQ(Screen(terminal).find("Öffnen"), std::string::npos) << "no open button without its bit";
}

TEST_F(StandardDialogTest, ADirectoryTypedIsListedAndCancelGivesNoName) {
    std::filesystem::create_directory(home / "TEXTE");
    File("TEXTE/IN.TXT");
    FileDialog dialog(program, "*.*", "Laden", "~N~ame", fdOpenButton, 1);
    terminal.Type("texte");
    terminal.PushKey(key::Enter);
    EXPECT_EQ(program.ExecuteDialog(dialog), cmCancel) << "the input ran out with the dialog still open";
    EXPECT_EQ(dialog.directory(), "C:\\texte\\");
    ASSERT_EQ(dialog.fileList()->range, 2);
    EXPECT_EQ(dialog.fileList()->entries()[0].name, "IN.TXT");
    EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(StandardDialogTest, AMappedDriveIsListedFromItsRoot) {
    yal::testing::TemporaryDirectory other;
    yal::testing::WriteHostFile(other / "AUF-D.TXT", "x");
    yal::testing::EnvironmentVariable driveD{"YAL_DRIVE_D", other.path().string()};
    FileDialog dialog(program, "*.*", "Laden", "~N~ame", fdOpenButton, 1);
    terminal.Type("d:");
    terminal.PushKey(key::Enter);
    terminal.PushKey(GetAltCode('D'));
    terminal.PushKey(key::Enter);
    EXPECT_EQ(program.ExecuteDialog(dialog), cmFileOpen);
    EXPECT_EQ(dialog.FileName(), "D:\\AUF-D.TXT");
    EXPECT_EQ(dialog.infoPane()->directoryLine(), "D:\\*.*");
}

}  // namespace
}  // namespace yal::tui::testing
