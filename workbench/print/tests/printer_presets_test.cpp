/*
 * Follows the printer presets from their file into memory, through the dialog and back to the
 * file. The tests prepare YAL_PRN.CFG or leave it out, start the workbench, type into the dialog
 * with queued keys and compare what may differ on purpose: the bytes on disk, the record in memory
 * and the printer port of the run. Queued keys and steps take effect inside Run(), so checks
 * between two inputs have to be steps themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/terminal/input_event.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "tui/draw_buffer.hpp"
#include "workbench/print/tests/print_workbench.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/settings.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// 513 = 1 + 512: form feeds and saving are ticked, the other eight boxes are not.
const std::string kDefaultFile = "66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT1\r\n513\r\n";

class Presets : public testing::PrintWorkbench {
protected:
    // Types a value over the text of the focused input line.
    void Retype(const std::string& text) {
        // Names hold at most 12 characters, so twelve Backspaces from the end empty the line;
        // surplus ones find nothing to delete.
        terminal.Key(key::End);
        for (int i = 0; i < 12; ++i) terminal.Key(key::Backspace);
        terminal.TypeText(text);
    }
    void NextField() { terminal.Key(key::Tab); }
    void Alt(char letter) { terminal.Key(tui::GetAltCode(static_cast<std::uint8_t>(letter)), platform::shift::Alt); }
};

TEST_F(Presets, TheFirstStartWritesTheDefaultFile) {
    StartConfigured();
    EXPECT_EQ(ReadFile("YAL_PRN.CFG"), kDefaultFile);
    EXPECT_EQ(PresetsState().Presets, print::PrinterPresets{});
    EXPECT_EQ(PresetsState().DriverPath, Dir() + "TREIBER\\DUMMY.DRV");
}

TEST_F(Presets, AFileTheWorkbenchCannotUseKeepsTheDefaultsAndIsNotWritten) {
    // The first file stops after three of the seven lines; the second is complete but has a word
    // where the number of the options belongs.
    for (const std::string file : {"10\r\n2\r\n5\r\n", "10\r\n2\r\n5\r\n11\r\nX.DRV\r\nLPT2\r\nviele\r\n"}) {
        WritePresets(file);
        StartConfigured();
        EXPECT_EQ(PresetsState().Presets, print::PrinterPresets{});
        EXPECT_EQ(ReadFile("YAL_PRN.CFG"), file);
    }
    std::filesystem::remove(HostFile("YAL_PRN.CFG"));
    // A directory counts as a taken name: it is neither read nor replaced.
    std::filesystem::create_directory(HostFile("YAL_PRN.CFG"));
    StartConfigured();
    EXPECT_EQ(PresetsState().Presets, print::PrinterPresets{});
    EXPECT_TRUE(std::filesystem::is_directory(HostFile("YAL_PRN.CFG")));
}

TEST_F(Presets, AFileIsReadWithTheRangeRules) {
    // 99 is above the 40 lines allowed and becomes 0, 5x is no number and becomes 12, while 3 and
    // 80 are kept. Loading does not write back, so the file keeps its raw values.
    WritePresets("3\r\n99\r\n80\r\n5x\r\nDEUTSCH.DRV\r\nC:\\OUT.PRN\r\n7\r\n");
    StartConfigured();
    EXPECT_EQ(PresetsState().Presets, (print::PrinterPresets{"3", "0", "80", "12", "DEUTSCH.DRV", "C:\\OUT.PRN", 7}));
    EXPECT_EQ(PresetsState().DriverPath, Dir() + "TREIBER\\DEUTSCH.DRV");
    EXPECT_EQ(ReadFile("YAL_PRN.CFG"), "3\r\n99\r\n80\r\n5x\r\nDEUTSCH.DRV\r\nC:\\OUT.PRN\r\n7\r\n");
}

TEST_F(Presets, TheDialogsLayout) {
    StartConfigured();
    Command(cmPrinterPresets);
    terminal.Then([this] {
        tui::Point corner = FindText("╔");
        ASSERT_EQ(corner, (tui::Point{5, 4}));  // 69 × 17, centred on the desktop
        EXPECT_EQ(FindText("╝"), (tui::Point{5 + 68, 4 + 16}));
        EXPECT_EQ(FindText("Drucker-Voreinstellung").y, corner.y);
        // Positions count from the dialog's corner. Labels and check boxes show their text one
        // column inside their bounds: a label placed at column 2 is found at 3, the boxes placed
        // at 36 at 37. The tildes around hot letters are not shown.
        const std::pair<const char*, tui::Point> texts[] = {
            {"TextZeilen pro Seite ...:   66", {3, 2}}, {"Oberer Rand 0-40 Zeilen :   0", {3, 4}},
            {"Linker Rand 0-80 Spalten:   0", {3, 6}},  {"Seitenlänge 1-22 Zoll ..:   12", {3, 8}},
            {"Treibername", {3, 10}},                    {"DruckerPort", {19, 10}},
            {"DUMMY.DRV", {3, 11}},                      {"LPT1", {19, 11}},
            {"[X] FormFeed Seitenvorschub", {37, 2}},    {"[ ] Nummerierung der Seiten", {37, 3}},
            {"[ ] Reset vor dem Ausdruck", {37, 10}},    {"[X] Einstellung Speichern", {37, 11}},
            {"Treiber = Übersetzungstabelle", {3, 12}}, {"in eine Datei.", {3, 15}},
            {"Ok", {43, 13}},                            {"Abbruch", {55, 13}},
        };
        for (const auto& [text, at] : texts)
            EXPECT_EQ(FindText(text), (tui::Point{corner.x + at.x, corner.y + at.y})) << text;
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(Presets, TheDialogSavesWhatIsTypedAndTheRunUsesItWithinTheRanges) {
    StartConfigured();
    Command(cmPrinterPresets);
    terminal.Then([this] {
        EXPECT_NE(FindText("Drucker-Voreinstellung").y, -1);
        EXPECT_NE(FindText("Oberer Rand 0-40 Zeilen :").y, -1);
        EXPECT_NE(FindText("[X] Einstellung Speichern").y, -1);
        EXPECT_NE(FindText("oder Dateiname für 'drucken'").y, -1);
        EXPECT_EQ(app->helpCtx, 43);
    });
    // The focus starts on the lines per page, so one Tab reaches the top margin; further on, the
    // left margin is passed over unchanged.
    NextField();
    Retype("99");  // top margin
    NextField();
    NextField();
    Retype("5x");  // page length
    NextField();
    Retype("DEUTSCH.DRV");
    NextField();
    Retype("lpt2");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // The file has the values as typed, with 99, 5x and the small lpt2; the checks below see
        // them after upper-casing and the range rules.
        EXPECT_EQ(ReadFile("YAL_PRN.CFG"), "66\r\n99\r\n0\r\n5x\r\nDEUTSCH.DRV\r\nlpt2\r\n513\r\n");
        EXPECT_EQ(PresetsState().Presets.TopMargin, "0");
        EXPECT_EQ(PresetsState().Presets.PageInches, "12");
        EXPECT_EQ(PresetPageSettings(PresetsState()).topMargin, 0);
        EXPECT_EQ(PresetsState().Presets.PresetPort, "LPT2");
        EXPECT_EQ(app->state().PrinterPort, "LPT2");
        EXPECT_EQ(PresetsState().DriverPath, Dir() + "TREIBER\\DEUTSCH.DRV");
        EXPECT_EQ(app->helpCtx, 0);
    });
    // The dialog shows the values in their ranges next time.
    Command(cmPrinterPresets);
    terminal.Then([this] {
        tui::Point label = FindText("Oberer Rand 0-40 Zeilen :");
        ASSERT_NE(label.y, -1);
        // The label's text starts at column 3 of the dialog and the number, whose input line
        // begins at 30, at column 31: 28 columns apart.
        EXPECT_EQ(Text(label.y, label.x + 28, 2), "0 ");
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(Presets, UntickingSaveChangesThePresetsForTheRunOnly) {
    StartConfigured();
    Command(cmPrinterPresets);
    NextField();
    Retype("5");
    // Alt+S unticks the save box, which leaves 513 - 512 = 1; with that bit clear, Ok writes no
    // file.
    Alt('S');
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("YAL_PRN.CFG"), kDefaultFile);
        EXPECT_EQ(PresetsState().Presets.TopMargin, "5");
        EXPECT_EQ(PresetsState().Presets.Options, 1);
    });
    // Reloading brings the file's presets back.
    Command(cmLoadPrinterPresets);
    terminal.Then([this] { EXPECT_EQ(PresetsState().Presets, print::PrinterPresets{}); });
    Run();
}

TEST_F(Presets, ASaveThatCannotBeMadeIsReportedAndKeepsTheFile) {
    StartConfigured();
    Command(cmPrinterPresets);
    NextField();
    Retype("7");
    std::unique_ptr<yal::testing::FileSizeLimit> fullDisk;
    // Set in a step just before Enter, so that the start can still write the default file of 36
    // bytes and the save then fails at 10. The limit is held outside the steps because a later one
    // has to lift it.
    terminal.Then([&fullDisk] { fullDisk = std::make_unique<yal::testing::FileSizeLimit>(10); });
    terminal.Key(key::Enter);
    terminal.Then([this, &fullDisk] {
        fullDisk.reset();
        EXPECT_NE(FindText("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !").y, -1) << Screen();
        EXPECT_EQ(ReadFile("YAL_PRN.CFG"), kDefaultFile);
        // A failed save must not leave its temporary file behind.
        for (const auto& entry : std::filesystem::directory_iterator(home.path()))
            EXPECT_EQ(entry.path().filename().string().find(".yal-"), std::string::npos);
    });
    terminal.Key(key::Enter);
    // The run goes on with the presets as typed.
    terminal.Then([this] {
        EXPECT_EQ(FindText("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !").y, -1);
        EXPECT_EQ(PresetsState().Presets.TopMargin, "7");
    });
    Run();
}

TEST_F(Presets, CancelKeepsThePresetsAndThePrinterPort) {
    StartConfigured();
    Command(cmPrinterPresets);
    NextField();
    Retype("7");
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_EQ(PresetsState().Presets, print::PrinterPresets{});
        // The run starts on PRN although the presets name LPT1; the dialog copies the preset port
        // only after Ok.
        EXPECT_EQ(app->state().PrinterPort, "PRN");
    });
    Run();
    EXPECT_EQ(ReadFile("YAL_PRN.CFG"), kDefaultFile);
}

}  // namespace
}  // namespace yal::workbench
