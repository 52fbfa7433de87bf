#include "label/markolan/command_line.hpp"

#include <gtest/gtest.h>

namespace yal::label {
namespace {

TEST(MarkolanCommandLine, SwitchesAndStartDataSet) {
    struct Case {
        std::vector<std::string> arguments;
        std::string count;
        bool testPrint, reprint, valid;
        std::int32_t offset;
    } cases[] = {
        {{"LABEL1", "5"}, "5", false, false, true, 0},
        {{"LABEL1", "5", "/p"}, "5", true, false, true, 0},
        {{"LABEL1", "/p"}, "/p", false, false, true, 0},  // two arguments: /p is the count
        {{"LABEL1", "/N", "7"}, "/N", false, true, true, 0},
        {{"LABEL1", "5", "/n", "/P"}, "5", true, true, true, 0},
        {{"LABEL1", "5", "/px"}, "5", false, false, true, 0},
        {{"LABEL1", "5", "/D3"}, "5", false, false, true, 2},
        {{"LABEL1", "/d4"}, "/d4", false, false, true, 3},  // /d counts with two arguments too
        {{"LABEL1", "5", "/d9", "/d2"}, "5", false, false, true, 1},
        {{"LABEL1", "5", "/Dx"}, "5", false, false, false, 0},
        {{"LABEL1", "5", "/d"}, "5", false, false, false, 0},
        {{"LABEL1"}, "", false, false, true, 0},
    };
    for (const Case& c : cases) {
        CommandLine line = ParseCommandLine(c.arguments);
        std::string call = c.arguments.back();
        EXPECT_EQ(line.labelName, "LABEL1") << call;
        EXPECT_EQ(line.countText, c.count) << call;
        EXPECT_EQ(line.testPrint, c.testPrint) << call;
        EXPECT_EQ(line.reprint, c.reprint) << call;
        EXPECT_EQ(line.startOffsetValid, c.valid) << call;
        if (c.valid) {
            EXPECT_EQ(line.startOffset, c.offset) << call;
        }
    }
    EXPECT_EQ(ParseCommandLine({std::string(70, 'L')}).labelName.size(), 64u);
}

// A host path such as /daten/K.LAB begins like the start data set switch; as the label file
// name it is a name and nothing else.
TEST(MarkolanCommandLine, LabelFileUnderAHostDirectoryStartingWithDIsNoSwitch) {
    CommandLine line = ParseCommandLine({"/daten/K.LAB", "5", "/d3"});
    EXPECT_EQ(line.labelName, "/daten/K.LAB");
    EXPECT_TRUE(line.startOffsetValid);
    EXPECT_EQ(line.startOffset, 2);
    EXPECT_TRUE(ParseCommandLine({"/Daten/K.LAB", "5"}).startOffsetValid);
}

}  // namespace
}  // namespace yal::label
