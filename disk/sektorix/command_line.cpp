/*
 * Turns the program's parameters into RunSettings. JoinParameters makes one text of them, and
 * ScanCommandLine walks it from the front, handing the rest to TakeOption after each option
 * letter. The helpers share that one view and remove what they use, so the scan goes on where they
 * stopped. Settings are filled in along the way, so after a failure they may hold the options read
 * before it.
 */
#include "disk/sektorix/command_line.hpp"

#include "common/number_text.hpp"
#include "disk/line_scanner.hpp"
#include "disk/messages.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

constexpr std::size_t kCommandLineLimit = 255;

Error Failure(const char* text) { return Error::Usage(Cp437(text)); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Clearing bit 5 folds lower case onto upper case, so 'c' and 'C' both give 2. Valid for letters
// only, so IsLetter has to be asked first.
int LetterIndex(char c) { return (c & 0xDF) - 'A'; }
char UpperCased(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Blanks, one colon, blanks, then everything up to a control character, a blank or "/".
std::string TakeFreeWord(std::string_view& text) {
    auto skipBlanks = [&] {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    };
    skipBlanks();
    // Only one colon is dropped, so that ":c:" still yields "c:" with the colon of the drive name.
    if (!text.empty() && text.front() == ':') text.remove_prefix(1);
    skipBlanks();
    std::size_t length = 0;
    while (length < text.size() && static_cast<unsigned char>(text[length]) > 32 && text[length] != '/') ++length;
    std::string word(text.substr(0, length));
    text.remove_prefix(length);
    return word;
}

// The drive of a range: a letter for a logical drive, else a decimal BIOS drive number of
// at most three characters before the comma.
Status TakeRangeDrive(std::string_view& text, RunSettings& settings) {
    if (!text.empty() && IsLetter(text.front())) {
        settings.drive = LetterIndex(text.front());
        settings.access = Access::Logical;
        text.remove_prefix(1);
        return {};
    }
    std::size_t comma = text.find(',');
    // A longer number is not refused here: of "1280,5" the first three characters are taken, and
    // the "0" left over makes TakeRange fail for want of a comma.
    std::size_t length = std::min<std::size_t>(comma == std::string_view::npos ? text.size() : comma, 3);
    std::int16_t number = 0;
    if (length == 0 || ParseNumber16(text.substr(0, length), number) != 0) return Failure(message::kWrongDrive);
    settings.drive = number;
    settings.access = Access::Absolute;
    text.remove_prefix(length);
    return {};
}

Status TakeRange(std::string_view& text, char option, RunSettings& settings) {
    if (!ExpectCharacter(text, ':')) {
        // A write may come without a range; drive, first sector and count then stay as they were.
        // A read has to name one.
        if (option == 'W') return {};
        return Failure(message::kGiveRange);
    }
    YAL_TRY(TakeRangeDrive(text, settings));
    if (!ExpectCharacter(text, ',')) return Failure(message::kStartSectorExpected);
    auto first = TakeDecimalNumber(text);
    if (!first) return Failure(message::kExpectNumber);
    // The count may be left out: "/r:c,100" means one sector, "/r:c,100,5" sectors 100 to 104 of
    // drive 2, the letter C.
    std::int32_t count = 1;
    if (ExpectCharacter(text, ',')) {
        auto given = TakeDecimalNumber(text);
        if (!given) return Failure(message::kExpectNumber);
        count = *given;
    }
    if (*first < 0 || count < 1) return Failure(message::kWrongSectorValues);
    settings.firstSector = *first;
    settings.count = count;
    return {};
}

// Handles one option letter; the text is what follows it.
Status TakeOption(char option, std::string_view& text, RunSettings& settings) {
    switch (option) {
        case '?': settings.help = true; return {};
        case 'V': settings.display = false; return {};
        case 'B': settings.form = Form::Binary; return {};
        case 'H': settings.hexOnly = HexOnly::On; return {};
        case 'T': settings.hexOnly = HexOnly::Off; return {};
        case 'I':
            settings.information = true;
            // The colon is only looked at, because TakeFreeWord removes it. Without one, a word
            // that follows is left to the scan, which takes it as the file name and sets no drive.
            if (!text.empty() && text.front() == ':') TakeInformationTarget(TakeFreeWord(text), settings);
            return {};
        case 'R':
            settings.mode = Mode::Read;
            return TakeRange(text, option, settings);
        case 'W':
            settings.mode = Mode::Write;
            return TakeRange(text, option, settings);
        // Only the letter itself is used up, so in "/xabc" the "abc" is scanned next and becomes
        // the file name.
        default: return {};  // other letters mean nothing here
    }
}

}  // namespace

std::string JoinParameters(const std::vector<std::string>& parameters) {
    std::string text;
    for (const std::string& parameter : parameters) {
        text.push_back(' ');
        text += parameter;
    }
    // The limit counts the blank put before each parameter; what lies beyond it is dropped without
    // an error.
    if (text.size() > kCommandLineLimit) text.resize(kCommandLineLimit);
    return text;
}

void TakeInformationTarget(const std::string& word, RunSettings& settings) {
    // The word is kept as a file name even when it also names a drive: "c" and "c:" set logical
    // drive 2 as well, while "cd" is a name only. A word with a leading digit that does not parse
    // as a number stays a name too, without an error.
    settings.fileName = word;
    bool letter = !word.empty() && IsLetter(word[0]) && (word.size() == 1 || (word.size() == 2 && word[1] == ':'));
    if (letter) {
        settings.drive = LetterIndex(word[0]);
        settings.access = Access::Logical;
    } else if (!word.empty() && word[0] >= '0' && word[0] <= '9') {
        std::int16_t number = 0;
        if (ParseNumber16(word, number) == 0) {
            settings.drive = number;
            settings.access = Access::Absolute;
        }
    }
}

namespace {

// The operations a command line asks for; more than one is refused, because a "/" inside a
// file name starts an option and could turn a read into a write-back.
enum Operation : unsigned { kRead = 1, kWrite = 2, kInformation = 4 };

unsigned OperationOf(char option) {
    switch (option) {
        case 'R': return kRead;
        case 'W': return kWrite;
        case 'I': return kInformation;
        default: return 0;
    }
}

}  // namespace

Status ScanCommandLine(std::string_view text, RunSettings& settings) {
    unsigned operations = 0;
    while (!text.empty()) {
        char front = text.front();
        if (front == ' ' || front == '\t') {
            text.remove_prefix(1);
        } else if (front == '/' || front == '-') {
            text.remove_prefix(1);
            if (text.empty()) break;
            char option = UpperCased(text.front());
            text.remove_prefix(1);
            operations |= OperationOf(option);
            // Clearing the lowest set bit leaves something only if two different operations were
            // given: /r and /w make 3, and 3 & 2 is 2. A repeated /r stays 1 and passes. Tested
            // before TakeOption, so the second operation changes no setting.
            if (operations != 0 && (operations & (operations - 1)) != 0) return Failure(message::kOneOperationOnly);
            YAL_TRY(TakeOption(option, text, settings));
            // Help ends the scan at once, so mistakes further along the line are not reported.
            if (settings.help) return {};
        } else {
            std::size_t before = text.size();
            std::string word = TakeFreeWord(text);
            // Nothing was used up, so without removing a character here the loop would never end.
            if (text.size() == before) {
                text.remove_prefix(1);  // a control character that no word can hold
                continue;
            }
            // With several free words the last one wins.
            settings.fileName = word;
        }
    }
    return {};
}

}  // namespace yal::sektorix
