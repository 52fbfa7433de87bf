/*
 * Checks the gap buffer through its public methods: the growth of the storage, the refusal at the
 * size limit, and long runs of edits compared with a plain string.
 */
#include "tui/editor/text_buffer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace yal::tui {
namespace {

TEST(TextBufferTest, GrowsInStepsOf4096UpToTheLargestText) {
    TextBuffer buffer;
    ASSERT_TRUE(buffer.Replace(0, 0, std::string(1, 'a')));
    EXPECT_EQ(buffer.bufferSize(), 4096u);
    ASSERT_TRUE(buffer.Replace(1, 1, std::string(4095, 'b')));
    EXPECT_EQ(buffer.bufferSize(), 4096u);
    // The 4096 bytes are full, so one more takes the next step to 8192.
    ASSERT_TRUE(buffer.Replace(0, 0, "c"));
    EXPECT_EQ(buffer.bufferSize(), 8192u);
    ASSERT_TRUE(buffer.Replace(0, 0, std::string(65520 - 4097, 'd')));
    EXPECT_EQ(buffer.length(), 65520u);
    EXPECT_EQ(buffer.bufferSize(), 65520u);  // the last step stops at the limit
}

TEST(TextBufferTest, RefusesATextPastTheLimitAndKeepsTheOld) {
    TextBuffer buffer;
    ASSERT_TRUE(buffer.Assign(std::string(65519, 'x')));
    EXPECT_TRUE(buffer.Replace(10, 10, "y"));
    EXPECT_FALSE(buffer.Replace(10, 10, "z"));
    EXPECT_TRUE(buffer.Replace(0, 2, "zz"));  // replacing keeps the length
    EXPECT_EQ(buffer.length(), 65520u);
    // The refused z left no trace: two replaced bytes, eight x, then the y that went in at 10.
    EXPECT_EQ(buffer.Slice(0, 12), "zzxxxxxxxxyx");
    EXPECT_FALSE(buffer.Assign(std::string(65521, 'x')));
    EXPECT_EQ(buffer.length(), 65520u);
}

// Random edits anywhere must give the same bytes as the plain string they stand for, in
// both halves around the gap.
TEST(TextBufferTest, RandomEditsMatchAPlainString) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    TextBuffer buffer;
    std::string expected;
    for (int step = 0; step < 3000; ++step) {
        std::size_t from = expected.empty() ? 0 : random() % (expected.size() + 1);
        std::size_t to = std::min(expected.size(), from + random() % 5);
        std::string text(random() % 40, static_cast<char>('a' + random() % 26));
        // A step adds about 17 bytes on average, some 53000 in all. That stays below the limit, so
        // no edit may be refused.
        ASSERT_TRUE(buffer.Replace(from, to, text));
        expected.replace(from, to - from, text);
        ASSERT_EQ(buffer.length(), expected.size());
        if (expected.empty()) continue;
        std::size_t probe = random() % expected.size();
        ASSERT_EQ(buffer.at(probe), expected[probe]);
    }
    EXPECT_EQ(buffer.Text(), expected);
    // The halves join without the gap's bytes between them.
    EXPECT_EQ(std::string(buffer.Front()) + std::string(buffer.Back()), expected);
}

}  // namespace
}  // namespace yal::tui
