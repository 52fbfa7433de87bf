/*
 * Drives the calculator through CalcKey, as its window does, and compares the display text or the
 * state afterwards. Type turns a readable key sequence into single keys and returns the resulting
 * state, which a later call can continue from. Most cases are table rows of keys and expected
 * display. SetDisplay is also tested directly, with values that are hard to reach by typing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "workbench/tools/calc_state.hpp"

namespace yal::workbench {
namespace {

// Feeds a key sequence; a word in brackets is one button ("[Pi]", "[x^y]", "[±]", "[Esc]").
CalcState Type(std::string_view keys, CalcState state = {}) {
    struct Button {
        std::string_view name;
        char key;
    };
    // Names the keys that have no handy character of their own; plain letters such as p or w work
    // without an entry here.
    const Button buttons[] = {{"[Pi]", 'P'},   {"[x^y]", 'X'}, {"[±]", CalcPlusMinus}, {"[Esc]", '\x1B'},
                              {"[Quad]", 'Q'}, {"[Wurz]", 'W'}, {"[K]", 'K'},          {"[Del]", 'D'},
                              {"[BS]", '\b'},  {"[Enter]", '\r'}};
    while (!keys.empty()) {
        bool pressed = false;
        for (const Button& button : buttons) {
            // Compares the whole name at the front of the rest; a rest shorter than the name
            // simply does not match.
            if (keys.substr(0, button.name.size()) != button.name) continue;
            CalcKey(state, button.key);
            // Removes the name by its size in bytes, which also holds for ±, a character that may
            // take more than one.
            keys.remove_prefix(button.name.size());
            pressed = true;
            break;
        }
        if (pressed) continue;
        // Blanks are there for legibility and press nothing; any other character is sent as it
        // stands.
        if (keys.front() != ' ') CalcKey(state, keys.front());
        keys.remove_prefix(1);
    }
    return state;
}

std::string Display(std::string_view keys) { return DisplayText(Type(keys)); }

TEST(Calculator, KeySequencesAndTheirDisplay) {
    struct Case {
        const char* keys;
        const char* display;
    };
    // The expected texts begin with the sign column, a blank or a minus. In 90=r=t the second =
    // stores the shown 1.5707963268 as operand, so the tangent is large but finite. In 2*3=4= the
    // 4 replaces the finished 6, as no operation is pending after =.
    const Case cases[] = {
        {"", " 0"},
        {"200+10%", " 220"},
        {"200*10%", " 20"},
        {"200-10%", " 180"},
        {"200/10%", " 2000"},
        {"2*[Pi]*1234=[K]", " 0.0001289748"},
        {"2*p*1234=k", " 0.0001289748"},
        {"3=[x^y]", " 3"},
        {"2= 3[x^y]", " 8"},
        {"2= 0.5[±][x^y]", " 0.7071067812"},
        {"0= 2[±][x^y]", " UNDEFINIERT"},
        {"0= 0[x^y]", " UNDEFINIERT"},
        {"0= 3[x^y]", " 0"},
        {"2= 10[±][x^y]", " 0.0009765625"},
        {"2[±]= 3[x^y]", "-8"},
        {"2[±]= 0.5[x^y]", " UNDEFINIERT"},
        {"10= 40[x^y]", " UNDEFINIERT"},    // beyond what the display takes
        {"10= 400[x^y]", " UNDEFINIERT"},   // beyond the floating-point range
        {"10= 40[±][x^y]", " 0"},
        {"10= 14[x^y]", " 100000000000000"},
        {"10= 15[x^y]", " UNDEFINIERT"},  // 16 digits
        {"1= 999999999999999[x^y]", " 1"},  // at once
        {"9=[Quad]", " 81"},
        {"9[±]=[Quad]", " 81"},
        {"9[±]=[Wurz]", " UNDEFINIERT"},
        {"2=[Wurz]", " 1.4142135624"},
        {"12345678901234567", " 123456789012345"},
        {"99999999=*99999999=", " UNDEFINIERT"},
        {"99999999=*99999999=123", " UNDEFINIERT"},  // digits do nothing in the error state
        {"99999999=*99999999=[Del]", " 0"},
        {"99999999=*99999999=d7", " 7"},
        {"5[±]*0=", " 0"},  // no "-0"
        {"1/3=", " 0.3333333333"},
        {"2/3=", " 0.6666666667"},
        {"1/0=", " UNDEFINIERT"},
        {"0=[K]", " UNDEFINIERT"},
        {"0=l", " UNDEFINIERT"},
        {"100=z", " 2"},
        {"1=l", " 0"},
        {"1=e", " 2.7182818285"},
        {"34=e", " 583461742527454"},
        {"35=e", " UNDEFINIERT"},
        {"180=r", " 3.1415926536"},
        {"1=g", " 57.2957795131"},
        {"90=r=t", "-195947340017.99"},  // pi/2 as the display holds it
        {"0=s", " 0"},
        {"0=c", " 1"},
        {"1.5.5", " 1.55"},
        {".5+1=", " 1.5"},
        {"12.+1=", " 13"},
        {"123[BS]", " 12"},
        {"1[Esc]", " 0"},
        {"5+[Esc]", " 0"},
        {"5[±][±]", " 5"},
        {"5_", "-5"},
        {"7=i[Del]", " 0"},
        {"7=i+o", " 14"},
        {"3=i[Esc]4+o", " 7"},  // 4 + memory 3
        {"3=i[Esc]4/o=", " 1.3333333333"},
        {"4/o", " UNDEFINIERT"},  // memory 0
        {"1+[Pi]", " 4.1415926536"},
        {"=[Pi]", " 0"},  // nothing pending: the display stays
        {"1+2+3=", " 6"},
        {"1+2[Enter]", " 3"},
        {"2*3=4=", " 4"},
        {"1e", " 1"},  // e works on the operand (0): e^0
        {"abfjmnuvy#!", " 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Display(c.keys), c.display) << c.keys;
}

// Traced through: the root of 33 times 12 goes to memory, 96 divided by it gives 1.3926212477,
// which replaces it, and 1/20 = 0.05 plus that memory is the result. The = before each i is needed
// because i stores the operand, not the display, and Esc after i starts a new number at 0.
TEST(Calculator, TheHelpTextsSecondExample) {
    // 33=w*12=i[ESC]96/o=i[ESC]20=k+o
    EXPECT_EQ(Display("33=[Wurz]*12=i[Esc]96/o=i[Esc]20=[K]+o"), " 1.4426212477");
    EXPECT_EQ(Display("33=w*12=i[Esc]96/o=i[Esc]20=k+o"), " 1.4426212477");
}

TEST(Calculator, DelClearsTheMemoryAndTheErrorState) {
    CalcState state = Type("7=i");
    EXPECT_EQ(state.Memory, 7);
    // Handing the state on lets the error arise while the memory still holds 7, so the check after
    // Del shows that it is really cleared.
    state = Type("1/0=", state);
    EXPECT_EQ(state.Status, CalcStatus::Error);
    EXPECT_EQ(state.Number, "UNDEFINIERT");
    state = Type("[Del]", state);
    EXPECT_EQ(state.Status, CalcStatus::First);
    EXPECT_EQ(state.Number, "0");
    EXPECT_EQ(state.Sign, ' ');
    EXPECT_EQ(state.Operator, '=');
    EXPECT_EQ(state.Memory, 0);
}

// Both cases of the letter must ask for help, and an ordinary key must not.
TEST(Calculator, HOpensTheHelp) {
    CalcState state;
    EXPECT_EQ(CalcKey(state, 'h'), CalcEffect::ShowHelp);
    EXPECT_EQ(CalcKey(state, 'H'), CalcEffect::ShowHelp);
    EXPECT_EQ(CalcKey(state, '1'), CalcEffect::None);
}

TEST(Calculator, SettingTheDisplayFromAValue) {
    struct Case {
        double value;
        const char* display;
    };
    // Covers rounding, length and sign. -0.00000000001 rounds to 0 at 10 decimals and loses its
    // minus, while 0.00000000005 rounds up to the last decimal. 1e300 is refused before any
    // formatting, and the tangent of pi/2, about 1.6e16 in floating point, has too many whole
    // digits. Infinity and NaN fail the finiteness test.
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {-0.00000000001, " 0"},
        {0.00000000005, " 0.0000000001"},
        {1234567890.123456, " 1234567890.1234"},  // 15 characters kept
        {999999999999999.0, " 999999999999999"},    // 26 characters with the decimals
        {9999999999999999.0, " UNDEFINIERT"},       // 27
        {-42.5, "-42.5"},
        {1e300, " UNDEFINIERT"},
        {std::tan(std::numbers::pi / 2), " UNDEFINIERT"},
        {std::numeric_limits<double>::infinity(), " UNDEFINIERT"},
        {std::numeric_limits<double>::quiet_NaN(), " UNDEFINIERT"},
    };
    for (const Case& c : cases) {
        // A fresh state for each value keeps an error from one row out of the next, since
        // SetDisplay does not reset Status.
        CalcState state;
        SetDisplay(state, c.value);
        EXPECT_EQ(DisplayText(state), c.display) << c.value;
    }
}

}  // namespace
}  // namespace yal::workbench
