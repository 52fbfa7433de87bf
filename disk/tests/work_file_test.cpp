/*
 * Checks the text side of work files: the fixed header, the number scanners, the sector blocks in
 * hex and the splitting into lines. HexFile builds a whole work file in memory, Edited changes it
 * the way a user's editor might, and ReadFirstBlock reads it back and settles it against the
 * sector taken to be on the disk. Two tests compare independent routes to one result: the
 * formatter with a plain snprintf version, and rows read as written with the same rows read
 * through the scanners. Random data comes from fixed seeds, so a failing round comes back on the
 * next run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "disk/hex_block_format.hpp"
#include "disk/hex_block_reader.hpp"
#include "disk/line_scanner.hpp"
#include "disk/work_file_header.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

// The span points into the caller's text without copying, so the text must outlive it. The closing
// zero of a literal is not counted, which lets the 31-character case below really be one byte
// short.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WorkFileHeader, FormatsAndParsesBothForms) {
    WorkFileHeader header{Access::Logical, Form::Hex, 2, 0, 25};
    EXPECT_EQ(FormatHeader(header), "sektorix,RH,02,00000000,00000019");
    // Masking leaves 0x23456789, a constant that fits 32 signed bits, so the braces accept it. The
    // first sector -1 is written as its bit pattern, FFFFFFFF.
    header = {Access::Absolute, Form::Binary, 128, -1, 0x123456789LL & 0xFFFFFFFF};
    EXPECT_EQ(FormatHeader(header), "sektorix,AB,80,FFFFFFFF,23456789");
    header.drive = -1;  // no drive: the low-order digits of -1
    // Offset 12 follows the nine characters of the magic, two letters and a comma.
    EXPECT_EQ(FormatHeader(header).substr(12, 2), "FF");

    // Only the first 32 bytes matter, so the text after them is ignored, and lower-case digits are
    // taken as well.
    auto parsed = ParseHeader(Bytes("sektorix,AB,80,0000abcd,0000001F and more"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->access, Access::Absolute);
    EXPECT_EQ(parsed->form, Form::Binary);
    EXPECT_EQ(parsed->drive, 128);
    EXPECT_EQ(parsed->firstSector, 0xABCD);
    EXPECT_EQ(parsed->count, 31);
}

TEST(WorkFileHeader, RefusesWhatIsNotAHeader) {
    // The last text is 40 characters long, so it passes the length check and has to be refused by
    // its first characters.
    for (const char* text : {"sektorix,RH,02,00000000,0000001",   // 31 bytes
                             "Sektorix,RH,02,00000000,00000019",   // magic is lower case
                             "sektorix,XH,02,00000000,00000019",   // access letter
                             "sektorix,RT,02,00000000,00000019",   // form letter
                             "sektorix,RH;02,00000000,00000019",   // comma at 11
                             "sektorix,RH,02;00000000,00000019",   // comma at 14
                             "sektorix,RH,02,00000000;00000019",   // comma at 23
                             "sektorix,rh,02,00000000,00000019",   // letters are upper case
                             "F E H L E R  !  Falscher Sektorenbereich"})
        EXPECT_FALSE(ParseHeader(Bytes(text))) << text;
}

TEST(LineScanner, HexNumbersTakeWhatFits32Bits) {
    struct Case {
        const char* line;
        std::optional<std::int32_t> value;
        const char* rest;
    };
    // Blanks and control characters before the number are skipped, and stay removed even when no
    // digit follows. The limit is the value, not the count of digits: twelve digits with leading
    // zeros give 1, while a ninth significant digit is left in the line. FFFFFFFF comes back as
    // -1.
    for (const Case& c : std::vector<Case>{
             {"\t\x01  1f :", 0x1F, " :"},
             {"123456789", 0x12345678, "9"},
             {"000000000001x", 1, "x"},
             {"FFFFFFFF", -1, ""},
             {"  :", std::nullopt, ":"},
             {"", std::nullopt, ""},
         }) {
        // The scanner shortens this view from the front, so what is left of it is half of the
        // result.
        std::string_view line = c.line;
        EXPECT_EQ(TakeHexNumber(line), c.value) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

TEST(LineScanner, DecimalNumbersWithSignAndRange) {
    struct Case {
        const char* line;
        std::optional<std::int32_t> value;
        const char* rest;
    };
    // A digit that would push the value out of range ends the number: 21474836479 gives 2147483647
    // and leaves the 9. A sign without digits is not consumed.
    for (const Case& c : std::vector<Case>{
             {"  25 hex", 25, " hex"},
             {"-2147483648", std::numeric_limits<std::int32_t>::min(), ""},
             {"21474836479", 2147483647, "9"},
             {"+7,", 7, ","},
             {"\t5", std::nullopt, "\t5"},  // only blanks are skipped before a decimal number
             {"-", std::nullopt, "-"},
         }) {
        std::string_view line = c.line;
        EXPECT_EQ(TakeDecimalNumber(line), c.value) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
    // In contrast to the decimal scanner, a tab before the expected character is skipped too.
    std::string_view line = "  \t:x";
    EXPECT_TRUE(ExpectCharacter(line, ':'));
    EXPECT_EQ(line, "x");
    line = "  =";
    EXPECT_FALSE(ExpectCharacter(line, ':'));
    EXPECT_EQ(line, "=");  // the blanks stay removed
}

// The bytes count up from 0 and start again at 256, so a 512-byte sector holds each value outside
// the second row twice. The size must be at least 32, because the second row is overwritten
// whatever the size.
std::vector<std::uint8_t> SampleSector(std::size_t size = 512) {
    std::vector<std::uint8_t> sector(size);
    std::iota(sector.begin(), sector.end(), 0);
    // The row mixes printable text with CR, LF and zero, which show as dots, and ends in a blank
    // so that a lost trailing blank in the text column would be noticed.
    const std::uint8_t row[16] = {0x48, 0x61, 0x6C, 0x6C, 0x6F, 0x0D, 0x0A, 0x00,
                                  0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x20};
    std::copy(std::begin(row), std::end(row), sector.begin() + 16);
    return sector;
}

TEST(HexBlockFormat, LabelAndRowLinesAsUsersSeeThem) {
    std::string block;
    AppendSectorBlock(block, 25, SampleSector());
    std::vector<std::string> lines;
    // Each line, the last one included, must end in CR LF; otherwise the search fails here.
    for (std::size_t at = 0; at < block.size();) {
        std::size_t end = block.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(block.substr(at, end - at));
        at = end + 2;
    }
    // One label line and 512 / 16 = 32 row lines.
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "00000019 = 25 hex / dez ");
    // Cp437 turns the box character and the dots into one byte each, which keeps the columns at
    // fixed places.
    EXPECT_EQ(lines[2], "     010 : 48 61 6C 6C 6F 0D 0A 00 41 42 43 44 45 46 47 20 " + Cp437("│ Hallo···ABCDEFG "));
    EXPECT_EQ(lines[32].substr(0, 10), "     1F0 :");
    for (const std::string& line : std::vector<std::string>(lines.begin() + 1, lines.end()))
        EXPECT_EQ(line.size(), kRowLineLength);
    // Bytes 0 to 31 and 250 itself show as the middle dot; 32 and above as themselves.
    EXPECT_EQ(lines[1].substr(61), std::string(16, '\xFA'));
    EXPECT_EQ(lines[16].substr(61, 4), "\xF0\xF1\xF2\xF3");
}

// The row lines character by character, as plainly as they can be written: what the
// table-driven formatter must give for every sector size and every byte.
std::string PlainSectorBlock(std::int32_t number, std::span<const std::uint8_t> bytes) {
    char text[64];
    // A negative number appears as its bit pattern in hexadecimal and with its sign in decimal: -1
    // gives "FFFFFFFF = -1".
    std::snprintf(text, sizeof text, "%08X = %d hex / dez \r\n", static_cast<unsigned>(number), number);
    std::string block = text;
    // An empty sector has no rows, so its block is the label line alone.
    for (std::size_t offset = 0; offset < bytes.size(); offset += 16) {
        // Three digits are enough for the sizes tested: the last row of 4096 bytes is at FF0.
        std::snprintf(text, sizeof text, "     %03X :", static_cast<unsigned>(offset & 0xFFF));
        block += text;
        std::string column;
        for (std::size_t i = 0; i < 16; ++i) {
            // A last row that is not full is filled up with zeros: 17 bytes give two rows, the
            // second with one real byte and fifteen times 00, shown as dots.
            std::uint8_t byte = offset + i < bytes.size() ? bytes[offset + i] : 0;
            std::snprintf(text, sizeof text, " %02X", byte);
            block += text;
            column += static_cast<char>(byte < 32 ? kMiddleDot : byte);
        }
        block += " " + std::string(1, static_cast<char>(kBoxVertical)) + " " + column + "\r\n";
    }
    return block;
}

TEST(HexBlockFormat, EqualsThePlainFormattingOnRandomSectors) {
    std::mt19937 random(27);
    // The sizes cover no row at all, rows one byte short of full, exactly full and one byte over,
    // and the largest offset that three digits can show.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 128u, 512u, 1000u, 4096u}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::uint8_t> sector(size);
            for (std::uint8_t& byte : sector) byte = static_cast<std::uint8_t>(random());
            auto number = static_cast<std::int32_t>(random());
            // Text already in the string must survive, because the formatter appends to it.
            std::string block = "kept ";
            AppendSectorBlock(block, number, sector);
            ASSERT_EQ(block, "kept " + PlainSectorBlock(number, sector)) << size << " bytes, number " << number;
        }
    }
}

// A hex work file of the given sectors, as SEKTORIX writes it.
std::string HexFile(const std::vector<std::vector<std::uint8_t>>& sectors) {
    std::string text = "sektorix,RH,02,00000000," + std::string("0000000") + std::to_string(sectors.size()) + "\r\n\r\n";
    for (std::size_t i = 0; i < sectors.size(); ++i) AppendSectorBlock(text, static_cast<std::int32_t>(i), sectors[i]);
    return text;
}

// Replaces the first occurrence of `from` by `to`.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    // EXPECT is used since ASSERT cannot return from a function with a result. A pattern that is
    // not found fails the test and leaves the text as it was.
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// An empty error means that all requested blocks were read and settled. The bytes are those of the
// last block read, and the line is where reading stopped or, after a conflict, the row in
// conflict.
struct ReadOutcome {
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::uint32_t line = 0;
};

// Reads blocks as the write-back does, each settled against `present` as the sector's
// content on the disk.
ReadOutcome ReadFirstBlock(const std::string& text, HexOnly hexOnly, int blocks = 1,
                           const std::vector<std::uint8_t>& present = SampleSector()) {
    // The text is handed over with its header line, so getting past the header is part of what the
    // reader is tested for.
    WorkFileLines lines(text);
    HexBlockReader reader(lines);
    ReadOutcome outcome;
    outcome.bytes.resize(512);
    for (int i = 0; i < blocks; ++i) {
        // Each block goes into the same 512 bytes, so it has to be settled before the next one is
        // read over it.
        auto label = reader.ReadBlock(outcome.bytes, hexOnly);
        outcome.line = reader.LineNumber();
        if (!label) {
            outcome.error = Cp437ToUtf8(label.error().message);
            break;
        }
        // Zero means that every disagreement could be decided; any other value is the line number
        // of a row where neither side matches the disk.
        if (std::uint32_t conflict = SettleDisagreements(outcome.bytes, present, reader.Disagreements())) {
            outcome.error = "conflict";
            outcome.line = conflict;
            break;
        }
    }
    return outcome;
}

// In text mode the side of a byte that differs from the sector on the disk wins; in hex mode
// only the digits count.
TEST(HexBlockReader, ChangedSideWinsInTextModeAndDigitsInHexMode) {
    const std::string original = HexFile({SampleSector()});
    const std::string row = "     010 : 48 61 6C 6C 6F 0D 0A 00 41 42 43 44 45 46 47 20 " + Cp437("│ Hallo···ABCDEFG ");
    struct Case {
        const char* what;
        std::string newRow;
        std::size_t offset;
        std::uint8_t textMode, hexMode;
    };
    // With 'H' (48) on the disk, digits 58 beside an untouched H give 58 in both modes, while a J
    // typed over the H with digits 48 gives 4A in text mode and 48 in hex mode. Offsets count from
    // the start of the sector, so the first dot, after the five letters of "Hallo", is at 21.
    // Cutting the row to 65 characters leaves text for four bytes only; byte 25 then has no
    // character, and its digits decide.
    std::vector<Case> cases = {
        {"digits of a printable byte", Edited(row, "48 61", "58 61"), 16, 0x58, 0x58},
        {"a printable character retyped", Edited(row, "Hallo", "Jallo"), 16, 'J', 0x48},
        {"digits and character changed alike", Edited(Edited(row, "48 61", "4A 61"), "Hallo", "Jallo"), 16, 'J', 0x4A},
        {"digits of a byte shown as a dot", Edited(row, "0D 0A", "2A 0A"), 21, 0x2A, 0x2A},
        {"a character typed over a dot", Edited(row, Cp437("o··"), Cp437("o#·")), 21, '#', 0x0D},
        {"lower-case digits", Edited(row, "0D 0A", "0d 7a"), 22, 0x7A, 0x7A},
        {"text cut short by an editor", row.substr(0, 65), 25, 0x42, 0x42},
        {"trailing text column removed", row.substr(0, 58), 16, 0x48, 0x48},
    };
    for (const Case& c : cases) {
        std::string text = Edited(original, row, c.newRow);
        ReadOutcome textMode = ReadFirstBlock(text, HexOnly::Off);
        ReadOutcome hexMode = ReadFirstBlock(text, HexOnly::On);
        ASSERT_EQ(textMode.error, "") << c.what;
        EXPECT_EQ(textMode.bytes[c.offset], c.textMode) << c.what;
        EXPECT_EQ(hexMode.bytes[c.offset], c.hexMode) << c.what;
    }
    // Without edits both sides agree with the disk, and the sector comes back unchanged.
    EXPECT_EQ(ReadFirstBlock(original, HexOnly::Off).bytes, SampleSector());

    // Both sides changed, to different values: the row line is named, whatever came before.
    std::string both = Edited(Edited(original, row, Edited(Edited(row, "48 61", "4A 61"), "Hallo", "Xallo")),
                              "     000 : 00", "     000 : 01");
    ReadOutcome conflict = ReadFirstBlock(both, HexOnly::Off);
    EXPECT_EQ(conflict.error, "conflict");
    EXPECT_EQ(conflict.line, 5u);
    // Digits alone count in hex mode, so the same text holds no conflict.
    EXPECT_EQ(ReadFirstBlock(both, HexOnly::On).error, "");
}

TEST(HexBlockReader, EmptyLinesAndConsistentRelabelsAreAccepted) {
    std::vector<std::uint8_t> second(512, 0xEE);
    std::string text = HexFile({SampleSector(), second});
    // The label may name another sector as long as its hexadecimal and decimal numbers agree, here
    // 2A and 42. ReadBlock returns that number, not the block's place in the file.
    text = Edited(text, "00000001 = 1 hex / dez", "\r\n\r\n0000002A = 42 hex / dez");
    text = Edited(text, "     020 :", "\r\n     020 :");
    WorkFileLines lines(text);
    HexBlockReader reader(lines);
    std::vector<std::uint8_t> buffer(512);
    ASSERT_EQ(*reader.ReadBlock(buffer, HexOnly::Off), 0);
    EXPECT_EQ(buffer, SampleSector());
    // Two lines before the first label, 33 lines of the block and the empty line put in before row
    // 020.
    EXPECT_EQ(reader.LineNumber(), 2u + 33u + 1u);
    ASSERT_EQ(*reader.ReadBlock(buffer, HexOnly::Off), 42);
    EXPECT_EQ(buffer, second);
    // The two empty lines before the second label are counted too, which makes three extra lines
    // in all.
    EXPECT_EQ(reader.LineNumber(), 2u + 66u + 3u);
}

TEST(HexBlockReader, EveryMessageWithTheLineItStoppedAt) {
    // Both sectors are equal, and Edited changes the first match, so the edits below fall into the
    // first block.
    const std::string good = HexFile({SampleSector(), SampleSector()});
    struct Case {
        const char* what;
        std::string text;
        int blocks;
        const char* message;
        std::uint32_t line;
    };
    std::vector<Case> cases = {
        {"label without =", Edited(good, "00000000 = 0", "00000000 0"), 1, "Falsche Startposition in der Datei", 3},
        {"label and decimal differ", Edited(good, "00000000 = 0", "00000000 = 1"), 1,
         "Falsche Startposition in der Datei", 3},
        {"label missing", Edited(good, "00000000 = 0", "x"), 1, "Erwarte Zahlenwert", 3},
        {"decimal missing", Edited(good, "00000000 = 0", "00000000 = x"), 1, "Erwarte Zahlenwert", 3},
        {"wrong row offset", Edited(good, "     020 :", "     030 :"), 1, "Falscher Offset in der Datei", 6},
        {"missing row", Edited(good, "     1F0 : F0", "0x"), 1, "Falscher Offset in der Datei", 35},
        {"no colon", Edited(good, "     020 :", "     020  "), 1, "Erwarte Doppelpunkt", 6},
        {"a byte missing", Edited(good, "1E 1F " + Cp437("│"), "1E " + Cp437("│")), 1, "Erwarte Zahlenwert", 21},
        {"end of file", good.substr(0, good.size() - 2 * 79), 2, "Erwarte Zahlenwert", 66},
        {"only the header", "sektorix,RH,02,00000000,00000001\r\n", 1, "Erwarte Zahlenwert", 1},
    };
    for (const Case& c : cases) {
        ReadOutcome outcome = ReadFirstBlock(c.text, HexOnly::Off, c.blocks);
        EXPECT_EQ(outcome.error, c.message) << c.what;
        EXPECT_EQ(outcome.line, c.line) << c.what;
    }
}

// A row taken in one go must give what the number scanners give. A second blank after
// each colon sends the same rows through the scanners; edits of the numbers' characters
// then show any difference, in bytes taken or in the message.
TEST(HexBlockReader, RowsAsWrittenReadAsTheScannersReadThem) {
    std::mt19937 random(8);
    // Besides digits of both cases, the set has the letter just past F, and the blank, tab, colon
    // and sign that the scanners treat specially.
    const std::string alphabet = " 0123456789abcdefABCDEFgG:\t-";
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> sector(512);
        for (std::uint8_t& byte : sector) byte = static_cast<std::uint8_t>(random());
        std::string text = HexFile({sector});
        // None to three edits, so some rounds compare untouched rows.
        int edits = static_cast<int>(random() % 4);
        // The 7 is the length of the searched text, which leads to the first character after the
        // label line.
        const std::size_t firstRow = text.find(" dez \r\n") + 7;
        // Holds only while each row has its full length, which is why edits replace characters and
        // the blanks are inserted afterwards.
        auto rowStart = [&](std::size_t row) { return firstRow + row * (kRowLineLength + 2); };
        for (int e = 0; e < edits; ++e)
            text[rowStart(random() % 32) + 10 + random() % 49] = alphabet[random() % alphabet.size()];
        std::string scanned = text;
        // Going from the last row to the first keeps the computed starts right, because an
        // insertion moves only what comes after it.
        for (std::size_t row = 32; row-- > 0;) scanned.insert(rowStart(row) + 10, " ");  // after the colon
        for (HexOnly hexOnly : {HexOnly::Off, HexOnly::On}) {
            // The sector itself serves as the disk content, so only the edited places can disagree
            // with it.
            ReadOutcome fast = ReadFirstBlock(text, hexOnly, 1, sector);
            ReadOutcome plain = ReadFirstBlock(scanned, hexOnly, 1, sector);
            ASSERT_EQ(fast.error, plain.error) << "round " << round;
            ASSERT_EQ(fast.line, plain.line) << "round " << round;
            // Compared after a failure too: both routes must have stored the same bytes before
            // they stopped.
            ASSERT_EQ(fast.bytes, plain.bytes) << "round " << round;
        }
    }
}

TEST(WorkFileLines, LoneLineFeedsAndOverlongLines) {
    // The last line has no end of its own and must still be handed out.
    std::string text = "one\ntwo\r\n" + std::string(5000, 'x') + "\r\nlast";
    WorkFileLines lines(text);
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "two");
    ASSERT_TRUE(lines.Next(line));
    // What goes beyond the limit is dropped, and the next call starts at the following line, not
    // in the middle of this one.
    EXPECT_EQ(line.size(), WorkFileLines::kLineLimit);
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(lines.Next(line));
    // The call that found the end does not count as a line.
    EXPECT_EQ(lines.LineNumber(), 4u);
}

}  // namespace
}  // namespace yal::sektorix
