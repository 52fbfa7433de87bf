/*
 * Checks when a serial number on disk replaces the one in a text about to be saved: only if the
 * text still has the number it was read with and the disk holds a higher one.
 */
#include "label/stored_serial_kept.hpp"

#include <gtest/gtest.h>

namespace yal::label {
namespace {

// key 2 with a value, and a line end
std::string Serial(const std::string& value, const std::string& end = "\r\n") {
    return "LETZTE SERIENNUMMER ________:" + value + end;
}

TEST(StoredSerialKept, OnlyAnUntouchedLowerNumberGivesWayToTheOneOnDisk) {
    struct Case {
        const char* what;
        std::string asRead, onDisk, text;
        std::optional<std::int32_t> kept;
        std::string saved;
    };
    const std::string text = "A\n" + Serial("100", "\n") + "LABELTEXT:\n";
    // In the first case 100 was read and is still in the text, so 104 from disk wins. In "typed
    // number" 90 was read and 100 entered, so 100 stays although 104 is higher.
    const Case cases[] = {
        {"higher on disk, LF lines kept", Serial("100"), Serial("104"), text, 104, "A\n" + Serial("104", "\n") + "LABELTEXT:\n"},
        {"lower on disk", Serial("100"), Serial("99"), text, std::nullopt, text},
        {"equal on disk", Serial("100"), Serial("100"), text, std::nullopt, text},
        {"typed number", Serial("90"), Serial("104"), text, std::nullopt, text},
        {"no label file", "A\n", "B\n", "C\n", std::nullopt, "C\n"},
        {"disk number does not convert", Serial("100"), Serial("x"), text, std::nullopt, text},
    };
    for (const Case& c : cases) {
        std::string saved = c.text;
        EXPECT_EQ(KeepStoredSerialNumber(c.asRead, c.onDisk, saved), c.kept) << c.what;
        EXPECT_EQ(saved, c.saved) << c.what;
    }
}

}  // namespace
}  // namespace yal::label
