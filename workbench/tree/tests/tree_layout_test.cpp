/*
 * Checks how a list of directories turns into rows of line characters, names and blanks, and how a
 * screen cell leads back to an item. Trees come from the fixtures with rows and connectors set,
 * TreeRows draws them, and the CP437 result is converted to UTF-8 where line characters are
 * compared. Widths and positions are taken from the CP437 text, where a cell is one byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "workbench/tree/tests/tree_fixtures.hpp"
#include "workbench/tree/tree_rows.hpp"

namespace yal::workbench {
namespace {

using testing::ExampleTree;
using testing::TreeOf;

// n horizontal line characters, in UTF-8.
std::string H(int n) {
    // The character takes three bytes in UTF-8, so the string constructor that repeats a char
    // can't build this.
    std::string line;
    for (int i = 0; i < n; ++i) line += "─";
    return line;
}

std::string Trimmed(const std::string& cp437) {
    std::string utf8 = Cp437ToUtf8(cp437);
    // For a row of blanks the search gives npos, and npos + 1 is 0, so the result is empty.
    return utf8.substr(0, utf8.find_last_not_of(' ') + 1);
}

TEST(TreeLayout, TheExampleRowsConnectorsAndPaths) {
    DirectoryTree tree = ExampleTree();
    std::vector<std::uint16_t> rows;
    std::vector<std::uint8_t> connectors;
    for (const TreeItem& item : tree.items) {
        rows.push_back(item.row);
        connectors.push_back(item.connector);
    }
    EXPECT_EQ(rows, (std::vector<std::uint16_t>{1, 2, 2}));
    EXPECT_EQ(connectors, (std::vector<std::uint8_t>{connector::First, connector::Last, connector::Alone}));
    EXPECT_EQ(FullPath(tree, -1), "C:\\");
    EXPECT_EQ(FullPath(tree, 0), "C:\\DOS");
    EXPECT_EQ(FullPath(tree, 2), "C:\\UTIL\\TEMP");
}

TEST(TreeLayout, TheExampleDrawnCellByCell) {
    DirectoryTree tree = ExampleTree();
    TreeRows rows(tree);
    std::string first = rows.Draw(1);
    std::string second = rows.Draw(2);
    ASSERT_EQ(first.size(), 132u);
    // Columns 1..4 the root label, 5 the line, 6 the connector, 7.. the name field.
    EXPECT_EQ(first.substr(0, 4), " \\  ");
    EXPECT_EQ(Cp437ToUtf8(first.substr(4, 6)), "─┬─DOS");
    EXPECT_EQ(first.substr(10), std::string(122, ' ')) << "the last name of a row keeps no trailing line";
    EXPECT_EQ(second.substr(0, 5), "     ");
    // UTIL and 8 line characters fill the 12-cell name field; then come TEMP's connector, one line
    // character and the name: 2 + 12 + 1 + 5 = 20 cells.
    EXPECT_EQ(Cp437ToUtf8(second.substr(5, 20)), "└─UTIL" + H(8) + "─" + "─TEMP");
    EXPECT_EQ(Cp437ToUtf8(std::string(1, second[19])), "─") << "TEMP's connector in column 20";
    EXPECT_EQ(second.substr(25), std::string(107, ' '));
    // A row below the last is blank but keeps the full width.
    EXPECT_EQ(rows.Draw(3), std::string(132, ' '));
}

TEST(TreeLayout, BranchesThatGoOnBelowGetTheirLine) {
    // A ┬ with B below it, then C, whose sibling D follows after C's subdirectory E.
    DirectoryTree tree = TreeOf({{"A", 1}, {"B", 2}, {"C", 1}, {"E", 2}, {"F", 2}, {"D", 1}});
    TreeRows rows(tree);
    EXPECT_EQ(Trimmed(rows.Draw(1)), " \\  ─┬─A" + H(11) + "─" + "─B");
    EXPECT_EQ(Trimmed(rows.Draw(2)), "     ├─C" + H(11) + "┬─E");
    // C's level goes on to D, so column 6 carries a vertical line past F. With 13 blanks after it,
    // F's connector falls in column 20, under E's.
    EXPECT_EQ(Trimmed(rows.Draw(3)), "     │" + std::string(13, ' ') + "└─F");
    EXPECT_EQ(Trimmed(rows.Draw(4)), "     └─D");
}

TEST(TreeLayout, NamesOf12CharactersAndLongerFillTheirField) {
    DirectoryTree tree = TreeOf({{"ZWOELFZEICHN", 1}, {"X", 2}, {"ein-sehr-langer-name", 1}});
    TreeRows rows(tree);
    // Twelve letters leave no room for filling; the two line characters are X's connector and the
    // one behind it.
    EXPECT_EQ(Trimmed(rows.Draw(1)), " \\  ─┬─ZWOELFZEICHN──X");
    EXPECT_EQ(Trimmed(rows.Draw(2)), "     └─ein-sehr-lan") << "drawn cut to the field";
    EXPECT_EQ(tree.items[2].name, "ein-sehr-langer-name") << "kept whole";
    EXPECT_EQ(FullPath(tree, 2), "C:\\ein-sehr-langer-name");
}

TEST(TreeLayout, ADriveWithoutDirectoriesShowsTheRootAlone) {
    DirectoryTree tree;
    TreeRows rows(tree);
    EXPECT_EQ(Trimmed(rows.Draw(1)), " \\  ─");
    EXPECT_EQ(rows.LastRow(), 1);
    EXPECT_EQ(rows.ItemAt(1, 2), TreeRows::kRoot);
    // Without items, a cell beyond the root label belongs to nothing, which is distinct from the
    // root.
    EXPECT_EQ(rows.ItemAt(1, 8), TreeRows::kNothing);
}

TEST(TreeLayout, ADepth12TreeIsDrawnBeyond132Columns) {
    DirectoryTree tree = TreeOf({{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4}, {"L5", 5}, {"L6", 6}, {"L7", 7},
                                 {"L8", 8}, {"L9", 9}, {"L10", 10}, {"L11", 11}, {"L12", 12}});
    TreeRows rows(tree);
    std::string line = rows.Draw(1);
    // The last level needs 14 cells: connector, line character and 12 for the name. The line grows
    // past 132 to hold them.
    EXPECT_EQ(rows.LineWidth(), ConnectorColumn(12) + 14);
    EXPECT_EQ(line.substr(static_cast<std::size_t>(ConnectorColumn(12)) + 2, 3), "L12");
    // Each directory is the first child of the one before, so all twelve share row 1 and only the
    // column tells them apart. Index 11 is L12; the connector cell of L3 counts as L3 too, index
    // 2.
    EXPECT_EQ(rows.ItemAt(1, ConnectorColumn(12) + 3), 11);
    EXPECT_EQ(rows.ItemAt(1, ConnectorColumn(3)), 2);
}

}  // namespace
}  // namespace yal::workbench
