/*
 * Turns the argument list into a PreviewRequest. ParseCommandLine walks the arguments once: an
 * option either sets a field of the request at once or takes the next argument as its value and
 * has it checked by the small parsers above. Whatever depends on another option, such as the paper
 * width or the number of labels side by side, waits in a local until the loop is over, so options
 * work in any order. The first wrong argument ends the parsing with a usage error. Lengths are
 * typed in millimetres and leave here as PaperLength, except the dot size, which stays in
 * millimetres.
 */
#include "utilities/punktor/command_line.hpp"

#include <charconv>
#include <cmath>

#include "common/program_options.hpp"
#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

// Longer than any label stock or form a printer takes: a typing error, not a length.
constexpr double kLongestMillimetres = 10000;

// The messages below are UTF-8 literals with umlauts and are converted here, once for all of them;
// HelpText, by contrast, hands out its UTF-8 unconverted.
Error UsageError(const std::string& utf8Text) { return Error{Utf8ToCp437(utf8Text), kUsageExitCode}; }

// Accepts the text only if the number fills it: "24x", " 24", "+24", an empty text and a value too
// large for int all give nullopt. A minus sign passes, so callers check the range themselves.
std::optional<int> ParseWhole(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes the text by value because it rewrites commas as points. "4,3" is read as 4.3; "1.000,5"
// turns into "1.000.5", where the number ends before the second point, and is refused. There are
// no thousands separators: "1,000" is one millimetre.
std::optional<double> ParseLength(std::string text, bool zeroAllowed) {
    for (char& c : text)
        if (c == ',') c = '.';
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    // Zero makes sense for a distance from an edge but not for a size, so the caller decides.
    if (value < 0 || (value == 0 && !zeroAllowed) || value > kLongestMillimetres) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseMillimetres(const std::string& text) { return ParseLength(text, false); }

// For "70x36+5+2" the x is at 2 and the plus signs at 5 and 7, which cuts the text into "70",
// "36", "5" and "2". The pieces are not checked while cutting: an empty or malformed one fails in
// ParseLength, and so does a third plus, which stays in the last piece.
std::optional<LabelOutline> ParseLabelOutline(const std::string& text) {
    std::size_t times = text.find_first_of("xX");
    if (times == std::string::npos) return std::nullopt;
    std::size_t plus = text.find('+', times);
    std::size_t secondPlus = plus == std::string::npos ? std::string::npos : text.find('+', plus + 1);
    // The offsets come as a pair or not at all; "70x36+5" is refused.
    if (plus != std::string::npos && secondPlus == std::string::npos) return std::nullopt;
    auto width = ParseLength(text.substr(0, times), false);
    auto height = ParseLength(text.substr(times + 1, plus == std::string::npos ? std::string::npos : plus - times - 1), false);
    // Without offsets the first label sits in the corner of the page.
    std::optional<double> left = 0.0, top = 0.0;
    if (plus != std::string::npos) {
        left = ParseLength(text.substr(plus + 1, secondPlus - plus - 1), true);
        top = ParseLength(text.substr(secondPlus + 1), true);
    }
    if (!width || !height || !left || !top) return std::nullopt;
    return LabelOutline{FromMillimetres(*width), FromMillimetres(*height), FromMillimetres(*left), FromMillimetres(*top)};
}

// --help and --version only set a flag, so a later wrong argument still gives an error. An option
// given twice keeps its last value; a second input file is refused.
Result<PreviewRequest> ParseCommandLine(const std::vector<std::string>& arguments) {
    PreviewRequest request;
    bool inputGiven = false;
    // Stays empty unless given, because the default depends on --breit, which may come later.
    std::optional<PaperLength> paperWidth;
    // 0 stands for "not given"; --nebeneinander itself takes no less than 1.
    int across = 0;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Bound to the element, not to the index: messages still name the option after value() has
        // moved i on.
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;  // a name that begins with "-" can follow
            continue;
        }
        // Moves i, so the loop goes on behind the value. The next argument is taken whatever it
        // looks like: "--pdf --text" names a file "--text".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        auto missing = [&] { return UsageError("Bei " + argument + " fehlt der Wert."); };
        auto takeInput = [&](const std::string& name) -> Status {
            // A flag of its own, since "-" leaves the name empty and the name alone could not show
            // that an input was given.
            if (inputGiven) return UsageError("Nur eine Eingabedatei, nicht \"" + argument + "\" dazu.");
            inputGiven = true;
            request.input = name;
            return {};
        };
        if (optionsEnded) {
            YAL_TRY(takeInput(argument));
        } else if (argument == "-h" || argument == "--hilfe" || argument == "--help") {
            request.help = true;
        } else if (argument == "--version") {
            request.version = true;
        } else if (argument == "--pdf" || argument == "--png") {
            auto name = value();
            if (!name || name->empty()) return missing();
            (argument == "--pdf" ? request.pdf : request.png) = *name;
        } else if (argument == "--text") {
            request.text = true;
        } else if (argument == "--nadeln") {
            auto pins = value();
            if (!pins) return missing();
            if (*pins == "9" || *pins == "09") {
                request.printer.pins = PinCount::Nine;
            } else if (*pins == "24") {
                request.printer.pins = PinCount::TwentyFour;
            } else {
                return UsageError("--nadeln nimmt 9 oder 24, nicht \"" + *pins + "\".");
            }
        } else if (argument == "--endlos") {
            request.drawing.mode = SheetMode::Continuous;
        } else if (argument == "--breit") {
            // 136 columns at 10 to the inch are 13.6 inches.
            request.printer.carriageWidth = InchFraction(136, 10);
        } else if (argument == "--seitenlaenge") {
            auto text = value();
            if (!text) return missing();
            auto millimetres = ParseMillimetres(*text);
            // The shortest form is one line of 1/6 inch, 4.23 mm; the message rounds that up to
            // 4,3.
            if (!millimetres || FromMillimetres(*millimetres) < InchFraction(1, 6))
                return UsageError("--seitenlaenge nimmt eine Länge in mm (ab 4,3), nicht \"" + *text + "\".");
            request.printer.pageLength = FromMillimetres(*millimetres);
        } else if (argument == "--papierbreite") {
            auto text = value();
            if (!text) return missing();
            auto millimetres = ParseMillimetres(*text);
            if (!millimetres) return UsageError("--papierbreite nimmt eine Breite in mm, nicht \"" + *text + "\".");
            paperWidth = FromMillimetres(*millimetres);
        } else if (argument == "--punktgroesse") {
            auto text = value();
            if (!text) return missing();
            auto millimetres = ParseMillimetres(*text);
            if (!millimetres || *millimetres < 0.05 || *millimetres > 2)
                return UsageError("--punktgroesse nimmt einen Punktdurchmesser in mm (0,05 bis 2), nicht \"" + *text + "\".");
            request.drawing.dotMillimetres = *millimetres;
        } else if (argument == "--etikett") {
            auto text = value();
            if (!text) return missing();
            auto outline = ParseLabelOutline(*text);
            if (!outline) return UsageError("--etikett nimmt BREITExHÖHE oder BREITExHÖHE+LINKS+OBEN in mm, nicht \"" + *text + "\".");
            // Replaces the whole outline, which is why the count across is filled in after the
            // loop.
            request.drawing.labels = *outline;
        } else if (argument == "--nebeneinander") {
            auto text = value();
            if (!text) return missing();
            auto count = ParseWhole(*text);
            if (!count || *count < 1 || *count > 100)
                return UsageError("--nebeneinander nimmt eine Anzahl von 1 bis 100, nicht \"" + *text + "\".");
            across = *count;
        } else if (argument == "--dpi") {
            auto text = value();
            if (!text) return missing();
            auto dpi = ParseWhole(*text);
            if (!dpi || *dpi < 10 || *dpi > 2400) return UsageError("--dpi nimmt eine ganze Zahl von 10 bis 2400, nicht \"" + *text + "\".");
            request.dotsPerInch = *dpi;
        } else if (argument == "--graustufen") {
            request.drawing.greyPictures = true;
        } else if (argument == "--blatt") {
            auto text = value();
            if (!text) return missing();
            request.drawing.sheetSize = SheetSizeNamed(*text);
            if (!request.drawing.sheetSize)
                return UsageError("--blatt nimmt A3, A4, A5, Letter oder Legal, nicht \"" + *text + "\".");
        } else if (argument == "--png-seiten") {
            auto text = value();
            if (!text) return missing();
            auto limit = ParseWhole(*text);
            if (!limit || *limit < 1 || *limit > 100000)
                return UsageError("--png-seiten nimmt eine Anzahl von 1 bis 100000, nicht \"" + *text + "\".");
            request.pictureLimit = static_cast<std::size_t>(*limit);
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" and an empty argument are too short for this branch; both go on to the
            // next one and mean standard input.
            return UsageError("Unbekannte Option " + argument + ".");
        } else if (Status taken = takeInput(argument == "-" ? "" : argument); !taken) {
            return taken.error();
        }
    }
    // Without --etikett there is no outline to hold the count, and --nebeneinander has no effect.
    if (request.drawing.labels) request.drawing.labels->across = across;
    // Endless paper of 9.5 inch for the narrow carriage, 14 7/8 inch for the wide one.
    const bool wide = request.printer.carriageWidth > InchFraction(8, 1);
    request.drawing.paperWidth = paperWidth.value_or(wide ? InchFraction(119, 8) : InchFraction(19, 2));
    // The interpreter needs the width too: it drops dots beyond the paper's right edge, and its
    // own default of 9.5 inches would cut off a wide sheet.
    request.printer.paperWidth = request.drawing.paperWidth;
    return request;
}

// The defaults in the text are written out by hand (216 dpi, 500 pictures, 12 inches, the paper
// widths) and must be changed together with PreviewRequest, PrinterSettings and ParseCommandLine.
const char* HelpText() {
    return "punktor - Druckvorschau für ESC/P-Nadeldrucker\n"
           "\n"
           "Aufruf: punktor [Optionen] [DATEI]\n"
           "Liest den Datenstrom an den Drucker aus DATEI oder der Standardeingabe (ohne DATEI oder mit -)\n"
           "und zeigt, wo der Drucker jedes Zeichen hinsetzt.\n"
           "\n"
           "  --pdf DATEI          PDF, eine Seite je Formular (Seitenvorschub)\n"
           "  --png DATEI          PNG-Bild; bei mehreren Seiten DATEI-1.png, DATEI-2.png, ...\n"
           "  --text               Textansicht auf der Standardausgabe (ohne --pdf/--png immer)\n"
           "  --nadeln 9|24        Druckkopf: Vorschübe in 1/216 oder 1/180 Zoll (Vorgabe 9)\n"
           "  --endlos             Endlospapier als eine lange Seite\n"
           "  --seitenlaenge MM    Formularlänge des Druckers (Vorgabe 304,8 mm = 12 Zoll);\n"
           "                       bei Endlosetiketten die Etikettenhöhe\n"
           "  --etikett BxH[+L+O]  Etikettenumrisse: Breite x Höhe in mm, erstes Etikett L mm\n"
           "                       vom linken Rand und O mm vom Seitenanfang\n"
           "  --nebeneinander N    N Etiketten nebeneinander (Vorgabe: so viele das Papier fasst)\n"
           "  --breit              Breiter Wagen (136 Spalten) statt 80 Spalten\n"
           "  --papierbreite MM    Papierbreite (Vorgabe 241,3 mm, mit --breit 377,8 mm)\n"
           "  --punktgroesse MM    Durchmesser eines Nadelpunkts (Vorgabe 0,34 mm bei 9, 0,20 mm bei 24 Nadeln)\n"
           "  --dpi N              Auflösung der PNG-Bilder (Vorgabe 216)\n"
           "  --png-seiten N       höchstens N PNG-Bilder (Vorgabe 500)\n"
           "  --graustufen         PNG-Bilder in 256 Graustufen statt schwarz-weiß\n"
           "  --blatt A4           jede Seite auf einem Blatt A3, A4, A5, Letter oder Legal, in echter Größe\n"
           "  --hilfe              diese Hilfe\n"
           "\n"
           "Als Druckerport: YAL_LPT1='|punktor --pdf lauf.pdf' macht aus einem Serienlauf eine Vorschau.\n"
           "Nicht lesbare Bytes werden gezählt und am Ende auf der Fehlerausgabe gemeldet.\n";
}

}  // namespace yal::punktor
