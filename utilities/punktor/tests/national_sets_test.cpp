// ESC R as the printer reads it: a set's twelve letters in place of the ASCII characters,
// through the text view, and the shipped German driver's text printed as it reads.

#include <gtest/gtest.h>

#include <string>

#include "print/driver_copy.hpp"
#include "print/printer_driver.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
#include "utilities/punktor/text_view.hpp"

namespace yal::punktor {
namespace {

using namespace std::string_literals;

// The text of the only print line of the text view.
std::string PrintedLine(const std::string& stream) {
    std::string view = TextView(InterpretEscp(stream, PrinterSettings{}));
    std::size_t bar = view.find('|');
    return bar == std::string::npos ? "" : view.substr(bar + 1, view.find('\n', bar) - bar - 1);
}

TEST(NationalSets, EscRReplacesTheTwelveCharacters) {
    const std::string twelve = "#$@[\\]^`{|}~";
    struct Case {
        char set;
        const char* printed;
    } cases[] = {
        {0, "#$@[\\]^`{|}~"}, {1, "#$à°ç§^`éùè¨"},  {2, "#$§ÄÖÜ^`äöüß"},   {3, "£$@[\\]^`{|}~"},
        {4, "#$@ÆØÅ^`æøå~"},  {5, "#¤ÉÄÖÅÜéäöåü"},  {6, "#$@°\\é^ùàòèì"},  {7, "₧$@¡Ñ¿^`¨ñ}~"},
        {9, "#¤ÉÆØÅÜéæøåü"},  {11, "#$á¡Ñ¿é`íñóú"}, {64, "#$§°'\"¶`©®†™"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintedLine("\x1bR"s + c.set + twelve), c.printed) << int(c.set);
    // Other codes stay as they are; an unknown set keeps the one selected; ESC @ goes back.
    EXPECT_EQ(PrintedLine("\x1bR\x02"
                          "Ab1\x81"s),
              "Ab1ü");
    EXPECT_EQ(PrintedLine("\x1bR\x02\x1bR\x63{"s), "ä");
    EXPECT_EQ(PrintedLine("\x1bR\x02\x1b@{"s), "{");
}

TEST(NationalSets, TheShippedGermanDriversUmlautsPreviewAsUmlauts) {
    auto german = print::LoadDriver(std::string(YAL_BIN_DIR) + "/TREIBER/DEUTSCH.DRV");
    ASSERT_TRUE(german.ok());
    // "Müller Söhne, Straße 5 [Hof]" in code page 437.
    std::string stream = print::PrintJobBytes(
        "M\x81ller S\x94hne, Stra\xE1"
        "e 5 [Hof]\r\n",
        print::PageSettings{}, *german);
    ASSERT_NE(stream.find("\x1bR\x02"), std::string::npos);
    EXPECT_EQ(PrintedLine(stream), "Müller Söhne, Straße 5 [Hof]");
}

}  // namespace
}  // namespace yal::punktor
