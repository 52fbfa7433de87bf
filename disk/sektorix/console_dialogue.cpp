#include "disk/sektorix/console_dialogue.hpp"

#include "common/number_text.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

// A typed number that is not one: the run-time error of a numeric read.
constexpr int kInvalidNumber = 106;

// The key comes back with a to z raised to capitals, so callers compare with capitals only. A
// control key is not printed but still ends the line.
char AskLetter(Console& console, const char* question) {
    console.Write(Cp437(question));
    std::uint8_t key = console.ReadAnswerKey();
    if (!console.Plain()) console.WriteLine(key >= 32 ? std::string(1, static_cast<char>(key)) : std::string());
    char letter = static_cast<char>(key);
    return (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 32) : letter;
}

Result<std::int32_t> AskNumber(Console& console, const char* question) {
    console.Write(Cp437(question));
    std::string answer = console.ReadLine();
    while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\t')) answer.pop_back();
    std::int32_t value = 0;
    if (ParseNumber32(answer, value) != 0) return Error{Cp437("Ungültiges Zahlenformat"), kInvalidNumber};
    return value;
}

}  // namespace

Status RunDialogue(Console& console, RunSettings& settings) {
    char access = AskLetter(console, "Absoluter (<B>IOS) oder logischer (<D>OS) Zugriff : ");
    if (access == 'D') {
        char letter = AskLetter(console, "                               Laufwerk <A,B,C..> : ");
        if (letter >= 'A' && letter <= 'Z') {
            settings.drive = letter - 'A';
            settings.access = Access::Logical;
        }
    } else if (access == 'B') {
        YAL_TRY_ASSIGN(auto number, AskNumber(console, " Laufwerk-Nr. 0..9 (Diskette) / 128..129 (Platte) : "));
        settings.drive = static_cast<std::int16_t>(number);
        settings.access = Access::Absolute;
    }
    char task = AskLetter(console, "                 Info <I> über Disk oder Edit <E> : ");
    if (task != 'E') {
        settings.information = true;
        console.WriteLine();
        return {};
    }
    console.Write("                                        Dateiname : ");
    settings.fileName = console.ReadLine();
    char direction = AskLetter(console, "                     lesen <R> oder schreiben <W> : ");
    if (direction == 'W') settings.mode = Mode::Write;
    const char* formQuestion = direction == 'R'   ? "                           Binär <B> oder HEX <H> : "
                               : direction == 'W' ? "            Binär <B> , HEX <H> oder nur Text <T> : "
                                                  : "";
    char form = AskLetter(console, formQuestion);
    if (form == 'B')
        settings.form = Form::Binary;
    else
        settings.hexOnly = form == 'H' ? HexOnly::On : HexOnly::Off;
    YAL_TRY_ASSIGN(auto first, AskNumber(console, "                                      Startsektor : "));
    YAL_TRY_ASSIGN(auto count, AskNumber(console, "                                  Anzahl Sektoren : "));
    settings.firstSector = first;
    settings.count = count;
    console.WriteLine();
    return {};
}

}  // namespace yal::sektorix
