/*
 * Pins the tree cache format down to its bytes and checks that the decoder takes nothing else.
 * Trees built by the fixtures are encoded, compared with literal bytes or decoded again; damaged
 * copies of one good cache must be refused. The last test goes through real files and adds a
 * condition on the drive that the bytes alone can't settle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/testing/program_run.hpp"
#include "workbench/tree/tests/tree_fixtures.hpp"
#include "workbench/tree/tree_cache.hpp"

namespace yal::workbench {
namespace {

using testing::ExampleTree;
using testing::TreeOf;

// Takes int because values such as 201 do not fit a signed char in a braced list; the cast keeps
// the low eight bits.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

TEST(TreeCache, TheExampleTreesBytes) {
    // Header of 16-bit values, low byte first: list type 201, count 3, limit 20, delta 5.
    std::string expected = Bytes({201, 0, 3, 0, 20, 0, 5, 0});
    // An item: type 200 in two bytes, name length in one, the name, depth 1, row 1 in two bytes,
    // connector.
    expected += Bytes({200, 0, 3}) + "DOS" + Bytes({1, 1, 0, 194});
    expected += Bytes({200, 0, 4}) + "UTIL" + Bytes({1, 2, 0, 192});
    expected += Bytes({200, 0, 4}) + "TEMP" + Bytes({2, 2, 0, 196});
    expected += "C";
    EXPECT_EQ(EncodeTreeCache(ExampleTree()), expected);
}

TEST(TreeCache, TheLimitGrowsFrom20BySteps) {
    // The limit stays 20 up to 20 items, then rises by 5 as needed: 21 items give 25, 26 give 30.
    for (auto [count, limit] : {std::pair{0, 20}, {20, 20}, {21, 25}, {25, 25}, {26, 30}}) {
        DirectoryTree tree;
        for (int i = 0; i < count; ++i) tree.items.push_back({"D" + std::to_string(i), 1, 0, 0});
        NumberRows(tree.items);
        SetConnectors(tree.items);
        std::string bytes = EncodeTreeCache(tree);
        EXPECT_EQ(static_cast<unsigned char>(bytes[4]), limit) << count;
        ASSERT_TRUE(DecodeTreeCache(bytes).has_value()) << count;
    }
}

TEST(TreeCache, WhatIsWrittenReadsBackWithLongNames) {
    // 255 is the longest name the one-byte length can express.
    DirectoryTree tree = TreeOf({{"a", 1}, {std::string(255, 'n'), 2}, {"Ärger", 2}, {"z", 1}}, 'D');
    std::optional<DirectoryTree> back = DecodeTreeCache(EncodeTreeCache(tree));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->drive, 'D');
    ASSERT_EQ(back->items.size(), 4u);
    EXPECT_EQ(back->items[1].name, std::string(255, 'n'));
    EXPECT_EQ(back->items[3].connector, tree.items[3].connector);
}

// Whatever is wrong with a cache, it is not taken: the manager scans anew.
TEST(TreeCache, DamagedCachesAreRefused) {
    // Offsets used below: the header is 0 to 7. DOS starts at 8 with its length at 10, name at 11
    // to 13, depth at 14, row at 15 and connector at 17. UTIL starts at 18, TEMP at 29 with its
    // depth at 36, and the drive letter is at 40.
    const std::string good = EncodeTreeCache(ExampleTree());
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"truncated header", [](std::string& b) { b.resize(5); }},
        {"truncated item", [](std::string& b) { b.resize(14); }},
        {"drive letter missing", [](std::string& b) { b.pop_back(); }},
        {"bytes left over", [](std::string& b) { b += "X"; }},
        {"wrong list type", [](std::string& b) { b[0] = static_cast<char>(202); }},
        {"wrong item type", [](std::string& b) { b[8] = 0; }},
        {"wrong delta", [](std::string& b) { b[6] = 6; }},
        {"count too large", [](std::string& b) { b[2] = static_cast<char>(0xFF); b[3] = static_cast<char>(0xFF); b[4] = b[5] = static_cast<char>(0xFF); }},
        {"limit below count", [](std::string& b) { b[4] = 2; }},
        {"limit not grown in steps of 5", [](std::string& b) { b[4] = 21; }},
        {"depth jump", [](std::string& b) { b[36] = 3; }},
        {"depth 0", [](std::string& b) { b[14] = 0; }},
        {"row off", [](std::string& b) { b[15] = 7; }},
        {"connector off", [](std::string& b) { b[17] = static_cast<char>(195); }},
        {"name with a backslash", [](std::string& b) { b[12] = '\\'; }},
        {"name ..", [](std::string& b) { b[10] = 2; b[11] = '.'; b[12] = '.'; b.erase(13, 1); }},
        {"drive letter not a letter", [](std::string& b) { b.back() = '1'; }},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(DecodeTreeCache(bytes).has_value()) << c.what;
    }
    // The counterpart: the undamaged bytes are taken, so each refusal above comes from its damage.
    EXPECT_TRUE(DecodeTreeCache(good).has_value());
}

TEST(TreeCache, ACacheForADriveNotMappedNowIsNotLoaded) {
    yal::testing::TemporaryDirectory home;
    yal::testing::EnvironmentVariable driveC("YAL_DRIVE_C", home.path().string());
    std::string name = "C:\\WUX_TREE.INI";
    // Saving works although the tree is of drive Q; the drive is judged on loading. The file
    // itself lies on C, so only the letter inside it differs from the next case.
    ASSERT_TRUE(SaveTreeCache(name, TreeOf({{"A", 1}}, 'Q')));
    EXPECT_FALSE(LoadTreeCache(name).has_value());
    ASSERT_TRUE(SaveTreeCache(name, TreeOf({{"A", 1}}, 'C')));
    EXPECT_TRUE(LoadTreeCache(name).has_value());
    EXPECT_FALSE(LoadTreeCache("C:\\FEHLT.INI").has_value());
}

}  // namespace
}  // namespace yal::workbench
