/*
 * Checks the rules that turn label presets, print parameters and part numbers into header lines,
 * arguments and label file names. The functions are called directly on strings and small objects,
 * without a terminal or files, so each test stands by itself. The longer lists of cases sit in
 * tables, and the input printed with a failed check tells which row broke.
 */
#include <gtest/gtest.h>

#include "workbench/editor/desktop_table.hpp"
#include "workbench/label/label_presets.hpp"
#include "workbench/label/label_print_runs.hpp"
#include "workbench/label/part_number_lookup.hpp"

namespace yal::workbench {
namespace {

TEST(LabelPresets, EveryPresetFillsItsOwnHeaderAndTheDefaultsFitTheirLengths) {
    LabelPresetValues presets;
    SetLabelDefaults(presets);
    std::array<std::string, label::kHeaderCount> headers = LabelFileHeaders(presets);
    for (std::size_t i = 0; i < kLabelPresetCount; ++i) {
        const LabelPresetField& field = kLabelPresetFields[i];
        EXPECT_LE(field.defaultValue.size(), static_cast<std::size_t>(field.maxLength)) << i;
        // Header numbers count from 1 and the array from 0, so header 1 is read at index 0.
        EXPECT_EQ(headers[static_cast<std::size_t>(field.header - 1)], field.defaultValue) << i;
    }
    for (int reserved : {4, 7, 8, 9, 24}) EXPECT_EQ(headers[static_cast<std::size_t>(reserved - 1)], "") << reserved;
}

TEST(LabelParameterLine, TheSwitchIsAppendedWholeAndTheLabelFileIsTheFirstArgument) {
    // With 80 characters of input the lines come to 83 with " /N" and 85 with " 1 /P", which shows
    // that no part of the switch is cut off.
    std::string longInput(80, 'L');
    struct Case {
        LabelRun run;
        std::string input;
        std::string line;
        std::string labelFile;
    };
    const Case cases[] = {
        {LabelRun::Serial, "LABEL1 250", "LABEL1 250", "LABEL1"},
        {LabelRun::Reprint, "LABEL1 3", "LABEL1 3 /N", "LABEL1"},
        {LabelRun::Test, "LABEL1", "LABEL1 1 /P", "LABEL1"},
        {LabelRun::Reprint, longInput, longInput + " /N", longInput},
        {LabelRun::Test, longInput, longInput + " 1 /P", longInput},
        {LabelRun::Serial, "\"C:\\MEINE LABEL\\A.LAB\" 5", "\"C:\\MEINE LABEL\\A.LAB\" 5", "C:\\MEINE LABEL\\A.LAB"},
        {LabelRun::Serial, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelParameterLine(c.run, c.input), c.line) << c.input;
        EXPECT_EQ(LabelFileOf(c.line), c.labelFile) << c.input;
    }
}

TEST(DefaultLabelParameter, TheNewestDesktopEntryQuotedWhenItHoldsABlank) {
    DesktopTable editorDesktop;
    EXPECT_EQ(DefaultLabelParameter(editorDesktop), "");
    editorDesktop.EnterWindow("C:\\LABELS\\A.LAB");
    EXPECT_EQ(DefaultLabelParameter(editorDesktop), "C:\\LABELS\\A.LAB");
    editorDesktop.EnterWindow("C:\\MEINE LABEL\\B.LAB");
    EXPECT_EQ(DefaultLabelParameter(editorDesktop), "\"C:\\MEINE LABEL\\B.LAB\"");
}

TEST(FindLabelForPartNumber, ExactLinesAnywhereTheFirstMatchWins) {
    // The text ends without a line break and holds 4711 twice; the search stops at the first, so
    // SCHRAUBE.LAB comes back and SPAET.LAB does not.
    const std::string list = "4711\r\nSCHRAUBE.LAB\r\n4712 \r\nMUTTER.LAB\r\nSCHRAUBE.LAB\r\nZWEIT.LAB\r\n4711\r\nSPAET.LAB\r\nletzte";
    struct Case {
        std::string partNumber;
        std::optional<std::string> labelFile;
    };
    const Case cases[] = {
        {"4711", "SCHRAUBE.LAB"},
        {"4712 ", "MUTTER.LAB"},
        {"4712", std::nullopt},    // the list's line has a trailing blank
        {"4711 ", std::nullopt},   // and here the part number has one
        {"schraube.lab", std::nullopt},  // letter case counts
        {"SCHRAUBE.LAB", "4712 "},  // any line can match, also a label file's
        {"letzte", ""},            // the last line: no label file after it
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindLabelForPartNumber(list, c.partNumber), c.labelFile) << c.partNumber;
    // A bare line feed ends a line just as CR LF does.
    EXPECT_EQ(FindLabelForPartNumber("A\nLF.LAB\n", "A"), "LF.LAB");
}

}  // namespace
}  // namespace yal::workbench
