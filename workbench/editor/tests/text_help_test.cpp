/*
 * Runs the keyword lookup over exact, differently cased and near-miss words.
 */
#include <gtest/gtest.h>

#include "workbench/editor/text_help.hpp"

namespace yal::workbench {
namespace {

TEST(TextHelp, KeywordsOfTheLabelFileHaveTheirTopics) {
    struct Case {
        const char* word;
        std::uint16_t topic;
    };
    // "abstand" matches in any case, but "Labeltext" lacks its colon and "SACHNUMMER " has a
    // trailing blank, so both get the general topic 94.
    for (Case c : {Case{"ABSTAND", 80}, Case{"abstand", 80}, Case{"LABELTEXT:", 88}, Case{"Labeltext", 94},
                   Case{"LETZTE", 94}, Case{"SACHNUMMER", 82}, Case{"SACHNUMMER ", 94}, Case{"IMPORTDATEI", 91},
                   Case{"CODE~", 150}, Case{"code", 150}, Case{"CODES", 150}, Case{"", 94}})
        EXPECT_EQ(KeywordHelpTopic(c.word), c.topic) << c.word;
}

}  // namespace
}  // namespace yal::workbench
