/*
 * Runs text through the driver files that ship with the program and compares the exact printer
 * bytes. Shipped loads a driver by name from the TREIBER directory under YAL_BIN_DIR, and
 * Translated applies TranslateLine to its own copy of a line, so a test can state input and output
 * in one expression. The tests cover the pass-through driver, the German character set, mode codes
 * that must survive translation, and the mark words.
 */
#include <gtest/gtest.h>

#include <string>

#include "print/driver_copy.hpp"
#include "print/printer_driver.hpp"
#include "print/translate_line.hpp"

namespace yal::print {
namespace {

using namespace std::string_literals;

PrinterDriver Shipped(const std::string& name) {
    auto driver = LoadDriver(std::string(YAL_BIN_DIR) + "/TREIBER/" + name);
    EXPECT_TRUE(driver.ok()) << name;
    // The failed load is already recorded by the EXPECT, so the test goes on with a default driver
    // instead of dereferencing a failed result.
    return driver.ok() ? *driver : PrinterDriver{};
}

std::string Translated(std::string line, const PrinterDriver& driver) {
    TranslateLine(line, driver);
    return line;
}

TEST(ShippedDrivers, DummyPrintsTheTextUnchanged) {
    PrinterDriver dummy = Shipped("DUMMY.DRV");
    const std::string text = "Gr\x81\xE1" "e <FETT>[x]\r\n";
    EXPECT_EQ(PrintJobBytes(text, PageSettings{}, dummy), text);
}

TEST(ShippedDrivers, GermanUmlautsGoThroughTheGermanCharacterSet) {
    PrinterDriver german = Shipped("DEUTSCH.DRV");
    // ü ß: one switch into the German set and back around both.
    EXPECT_EQ(Translated("Gr\x81\xE1" "e", german), "Gr\x1BR\x02}~\x1BR\x00" "e"s);
    // The s suffix keeps the closing 0 byte, where a plain C string would end.
    EXPECT_EQ(Translated("\x84\x94\x81\x8E\x99\x9A", german), "\x1BR\x02{|}[\\]\x1BR\x00"s);
    EXPECT_EQ(Translated("K\x94ln [5] {a}", german), "K\x1BR\x02|\x1BR\x00ln [5] {a}"s);
}

TEST(ShippedDrivers, GermanDriverLeavesEveryModeCodeAlone) {
    // Page length 21 and a left margin of 21 hold 15h, the CP437 paragraph sign.
    PageSettings settings{66, 1, 0, 21, 0xFF};
    const PrinterDriver german = Shipped("DEUTSCH.DRV");
    for (int margin = 1; margin <= 80; ++margin) {
        settings.leftMargin = margin;
        EXPECT_EQ(PrintJobBytes("", settings, german), ModeCodes(settings) + "\r\n") << margin;
    }
}

TEST(ShippedDrivers, GermanMarkWordsSwitchBoldCondensedAndTheOthers) {
    PrinterDriver german = Shipped("DEUTSCH.DRV");
    EXPECT_EQ(Translated("<FETT>fett</FETT> <SCHMAL>s</SCHMAL>", german), "\x1B" "Efett\x1B" "F \x0Fs\x12");
    EXPECT_EQ(Translated("<BREIT>b</BREIT><UNTER>u</UNTER><KURSIV>k</KURSIV>", german),
              "\x1BW\x01" "b\x1BW\x00\x1B-\x01u\x1B-\x00\x1B" "4k\x1B" "5"s);
}

}  // namespace
}  // namespace yal::print
