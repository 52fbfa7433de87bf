#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.hpp"
#include "workbench/tree/tests/tree_fixtures.hpp"
#include "workbench/tree/tree_navigation.hpp"

namespace yal::workbench {
namespace {

using testing::TreeOf;

// Three levels with the lower-case names a Linux disk has.
DirectoryTree ThreeLevels() {
    return TreeOf({{"bin", 1}, {"dokumente", 1}, {"briefe", 2}, {"alt", 3}, {"neu", 3}, {"rechnungen", 2},
                   {"dos", 1}, {Utf8ToCp437("ärger"), 1}});
}

TEST(TreeNavigation, KeysMoveAsTheTableSays) {
    DirectoryTree tree = ThreeLevels();
    struct Case {
        int from;
        TreeMove move;
        int to;
    };
    const Case cases[] = {
        {4, TreeMove::Home, kRootSelected},
        {kRootSelected, TreeMove::Down, 0},      // from the root the first item
        {0, TreeMove::Down, 1},                  // the next item of the same depth
        {2, TreeMove::Down, 5},                  // briefe to rechnungen over briefe's children
        {5, TreeMove::Down, 6},                  // none of depth 2 further on: the next item
        {3, TreeMove::Down, 4},
        {4, TreeMove::Down, 5},                  // neu: no later depth 3, the next item
        {7, TreeMove::Down, 7},                  // the last item stays
        {5, TreeMove::Up, 2},
        {6, TreeMove::Up, 1},
        {2, TreeMove::Up, 1},                    // no earlier depth 2: the item before
        {0, TreeMove::Up, kRootSelected},        // the first item: the root
        {kRootSelected, TreeMove::Up, kRootSelected},
        {1, TreeMove::Right, 2},
        {7, TreeMove::Right, 7},
        {4, TreeMove::Left, 2},
        {2, TreeMove::Left, 1},
        {1, TreeMove::Left, kRootSelected},
        {kRootSelected, TreeMove::Left, kRootSelected},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveSelection(tree.items, c.from, c.move), c.to) << "from " << c.from << " move " << static_cast<int>(c.move);
}

TEST(TreeNavigation, ADriveWithoutDirectoriesKeepsTheRoot) {
    DirectoryTree empty;
    for (TreeMove move : {TreeMove::Down, TreeMove::Right, TreeMove::Up, TreeMove::Left})
        EXPECT_EQ(MoveSelection(empty.items, kRootSelected, move), kRootSelected);
    TreeSearch search;
    EXPECT_EQ(search.Type(empty.items, kRootSelected, 'A'), kRootSelected);
    EXPECT_EQ(search.text(), "");
}

TEST(TreeNavigation, TheSearchUpperCasesBothSides) {
    DirectoryTree tree = ThreeLevels();
    TreeSearch search;
    struct Step {
        char typed;  // 0 for Backspace
        int selected;
        const char* text;
    };
    const Step steps[] = {
        {'d', 1, "D"},   // dokumente comes before dos
        {'O', 1, "DO"},
        {'s', 6, "DOS"},
        {'x', 6, "DOS"},  // nothing continues: dropped, the selection stays
        {0, 1, "DO"},
        {0, 1, "D"},
        {0, kRootSelected, ""},
        {'q', kRootSelected, ""},  // no name begins with Q: the root
        {'n', 4, "N"},
    };
    int selected = kRootSelected;
    for (const Step& step : steps) {
        selected = step.typed ? search.Type(tree.items, selected, static_cast<std::uint8_t>(step.typed))
                              : search.Backspace(tree.items, selected);
        EXPECT_EQ(selected, step.selected) << step.text;
        EXPECT_EQ(search.text(), step.text);
    }
    search.Clear();
    const std::uint8_t smallUmlautA = static_cast<std::uint8_t>(Utf8ToCp437("ä")[0]);
    EXPECT_EQ(search.Type(tree.items, kRootSelected, smallUmlautA), 7) << "ä finds ärger as Ä";
    EXPECT_EQ(search.text(), Utf8ToCp437("Ä"));
    EXPECT_TRUE(TreeSearch::IsSearchCharacter(static_cast<std::uint8_t>(Utf8ToCp437("ß")[0])));
    EXPECT_FALSE(TreeSearch::IsSearchCharacter(' '));
}

}  // namespace
}  // namespace yal::workbench
