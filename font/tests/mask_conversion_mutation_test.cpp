// Masks come from users' editors: the conversion must take any bytes, report a fault or
// give a data file of the right length, and never read outside a line.

#include <gtest/gtest.h>

#include <random>

#include "common/text_lines.hpp"
#include "font/mask_conversion.hpp"
#include "font/mask_file.hpp"

namespace yal::font {
namespace {

// Applies one to six random edits: inserting a piece of mask syntax, erasing up to 59 bytes,
// overwriting one byte, or inserting a run of 1 to 40 equal characters. The tokens are there
// because random bytes alone would seldom form a line end or a header.
std::string Mutate(std::string input, std::mt19937& random) {
    static const char* const kTokens[] = {"\r\n", "\n", "\r", ":", "+", "\xDB", " Zeile:", "      :", "MATRIXEL_24N,CHAR:",
                                          "MATRIXEL_09N,CHAR:", "EDITENDE"};
    int steps = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < steps; ++i) {
        // The position may equal the size: insert then appends and erase removes nothing, while
        // overwriting needs an existing byte and checks for it.
        std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0: input.insert(at, kTokens[random() % std::size(kTokens)]); break;
            case 1: input.erase(at, random() % 60); break;
            case 2:
                if (at < input.size()) input[at] = static_cast<char>(random());
                break;
            default: input.insert(at, std::string(1 + random() % 40, random() % 2 ? '+' : 'x')); break;
        }
    }
    return input;
}

TEST(MaskConversionMutations, AnyBytesGiveAFaultOrAWholeDataFile) {
    // The fixed seed lets a failing mask come back when the same build runs again.
    std::mt19937 random(20261224);
    struct Seed {
        bool pins24;
        char style;
    };
    const Seed seeds[] = {{true, 'D'}, {true, 'E'}, {true, 'P'}, {false, 'D'}};
    for (int i = 0; i < 20000; ++i) {
        const Seed& seed = seeds[i % std::size(seeds)];
        std::string mask = Mutate(NewMaskBytes(seed.pins24, seed.style, "#65"), random);
        ConvertedMask converted = ConvertMask(mask, seed.style, "#65", {seed.pins24, i % 2 == 0});
        if (converted.fault.kind != MaskFault::Kind::None) {
            ASSERT_TRUE(converted.data.empty()) << mask;
            continue;
        }
        std::size_t columns = static_cast<std::size_t>(ColumnCount(seed.pins24, seed.style));
        // With 24 pins there are eight leading lines and three per column, with 9 pins six and one
        // per column: style D gives 8 + 3 * 12 = 44 or 6 + 11 = 17.
        std::size_t expected = seed.pins24 ? 8 + 3 * columns : 6 + columns;
        ASSERT_EQ(SplitTextLines(converted.data).size(), expected) << mask;
    }
}

}  // namespace
}  // namespace yal::font
