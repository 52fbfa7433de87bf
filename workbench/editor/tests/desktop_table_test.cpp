/*
 * Checks the numbering of the desktop table and its limit of 99 entries without opening any
 * window.
 */
#include <gtest/gtest.h>

#include "workbench/editor/desktop_table.hpp"

namespace yal::workbench {
namespace {

TEST(DesktopTable, NumbersGrowAndOnlyTheFirstNinetyNineAreEntered) {
    DesktopTable table;
    EXPECT_EQ(table.EnterWindow(""), 1);  // the clipboard
    // The same reset that OpenClipboard does: the next number is still 2.
    table.DesktopCount = 0;
    EXPECT_EQ(table.EnterWindow("C:\\A.TXT"), 2);
    // A name of 70 characters is entered with its first 64.
    EXPECT_EQ(table.EnterWindow(std::string(70, 'N')), 3);
    EXPECT_EQ(table.Entries(), (std::vector<std::string>{"", "C:\\A.TXT", std::string(64, 'N')}));
    for (int number = 4; number <= 99; ++number) table.EnterWindow("W" + std::to_string(number));
    EXPECT_EQ(table.DesktopCount, 99);
    // Numbers go on past 99, but count and entries stand still.
    EXPECT_EQ(table.EnterWindow("C:\\HUNDERT.TXT"), 100);
    EXPECT_EQ(table.EnterWindow("C:\\MEHR.TXT"), 101);
    EXPECT_EQ(table.DesktopCount, 99);
    EXPECT_EQ(table.Entries().size(), 99u);
    EXPECT_EQ(table.Entries().back(), "W99");
}

}  // namespace
}  // namespace yal::workbench
