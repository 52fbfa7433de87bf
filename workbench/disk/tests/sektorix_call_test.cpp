/*
 * Checks how the sector editor's command lines are put together and when they are refused: above
 * 80 characters, or with a blank in the work file's path. Line() turns either result into a
 * string, so the checks compare plain text.
 */
#include <gtest/gtest.h>

#include "workbench/disk/sektorix_call.hpp"

namespace yal::workbench {
namespace {

std::string Line(const SektorixCall& call) {
    const auto* line = std::get_if<SektorixLine>(&call);
    return line != nullptr ? line->parameters : "refused";
}

TEST(SektorixCall, TheLinesOfReadWriteAndInfo) {
    EXPECT_EQ(Line(ReadCall("c,0,2", "C:\\YAL\\")), "/r:c,0,2 C:\\YAL\\SEKTORIX.DAT /v");
    EXPECT_EQ(Line(ReadCall("/?", "C:\\YAL\\")), "/r:/? C:\\YAL\\SEKTORIX.DAT /v");
    EXPECT_EQ(Line(WriteCall("", "C:\\YAL\\")), "/W C:\\YAL\\SEKTORIX.DAT /V");
    EXPECT_EQ(Line(WriteCall(":128,0,40", "C:\\YAL\\")), "/W:128,0,40 C:\\YAL\\SEKTORIX.DAT /V");
    EXPECT_EQ(Line(InfoCall("a")), "/i:a /v");
}

TEST(SektorixCall, ALineIsRefusedRatherThanCut) {
    std::string dir = "C:\\YAL\\";
    // "/r:" + input + " C:\YAL\SEKTORIX.DAT /v" is 3 + n + 23 characters.
    EXPECT_EQ(Line(ReadCall(std::string(54, '1'), dir)).size(), 80u);
    // 3 + 55 + 23 = 81 characters, one too many.
    EXPECT_EQ(Line(ReadCall(std::string(55, '1'), dir)), "refused");
    // The /W switch is one character shorter than /r: and so leaves room for 55: 2 + 56 + 23 = 81.
    EXPECT_EQ(Line(WriteCall(std::string(56, '1'), dir)), "refused");
    // No path in this line: 3 + 74 + 3 = 80.
    EXPECT_EQ(Line(InfoCall(std::string(74, 'a'))).size(), 80u);
    EXPECT_EQ(Line(InfoCall(std::string(75, 'a'))), "refused");
    // The work file's name would fall apart at the blank.
    EXPECT_EQ(Line(ReadCall("c,0,1", "C:\\MEIN YAL\\")), "refused");
    EXPECT_EQ(Line(WriteCall("", "C:\\MEIN YAL\\")), "refused");
}

}  // namespace
}  // namespace yal::workbench
