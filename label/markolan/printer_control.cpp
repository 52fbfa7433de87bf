/*
 * Turns the text values of a label job into printer command bytes and writes them to the port,
 * with progress on the console. Open must come before the sending steps, because their bytes all
 * leave through Send, which refuses them without an open output. Values are converted before their
 * command is sent, so a bad value stops the run with none of that command on the paper.
 */
#include "label/markolan/printer_control.hpp"

#include <cmath>

#include "common/number_text.hpp"
#include "label/exit_codes.hpp"
#include "label/markolan/run_messages.hpp"
#include "platform/cp437.hpp"
#include "platform/host_error.hpp"
#include "platform/machine.hpp"
#include "platform/printer/print_interruption.hpp"

namespace yal::label {

std::uint8_t TabStopColumn(double millimetres) {
    // Truncation drops part columns: 12 mm gives 9.6, so column 9; 1 mm gives 0.8, so 0, which the
    // next line raises to 1.
    double column = std::trunc(millimetres / 10 * 8);
    if (column == 0) column = 1;
    // Only the low 8 bits reach the printer, however far the stop lies.
    double low = std::fmod(column, 256.0);
    // fmod keeps the sign, and a negative double must not be cast to an unsigned byte: -10 mm
    // gives -8, sent as 248.
    if (low < 0) low += 256.0;
    return static_cast<std::uint8_t>(low);
}

// The items' texts are views into tabText, which must outlive them. "10;20;" gives columns 8 and
// 16.
std::vector<TabItem> ReadTabItems(std::string_view tabText) {
    std::vector<TabItem> items;
    std::string_view rest = tabText;
    while (!rest.empty() && items.size() < kMaxTabStops) {
        std::size_t end = rest.find(';');
        TabItem item;
        item.text = end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
        // Without a ";" the rest is not shortened, so only a failed conversion or the item limit
        // ends the loop.
        if (end != std::string_view::npos) rest.remove_prefix(end + 1);
        double millimetres = 0;
        item.code = ParseDecimal(item.text, millimetres);
        if (item.code == 0) item.column = TabStopColumn(millimetres);
        items.push_back(item);
        if (item.code != 0) break;
    }
    return items;
}

Status PrinterControl::Open() {
    YAL_TRY_ASSIGN(output_, platform::CurrentMachine().printers->Open(port_));
    return {};
}

Status PrinterControl::Close() {
    if (!output_) return {};
    Status closed = output_->Close();
    // Dropped even when closing failed, so a second Close does nothing and Open can start afresh.
    output_.reset();
    return closed;
}

Status PrinterControl::Send(std::string_view bytes) {
    if (!output_) return Error::Numbered("Drucker nicht offen", platform::kFileNotOpen);
    // After an interrupting signal not a byte more goes out; the program ends by the signal.
    if (int signal = platform::PrintInterruption()) return ReportedFailure(128 + signal);
    return output_->Write(bytes);
}

Status PrinterControl::LineSpacing(std::string_view value) {
    std::int16_t spacing = 0;
    if (ParseNumber16(value, spacing) != 0)
        return ErrorStop(console_, "Fehler bei der Eingabe des Zeilenabstands", exit_code::kBadLabelValue);
    // Just the low byte goes out: 300 is sent as 44.
    return Send(std::string{'\x1b', '3', static_cast<char>(spacing & 0xFF)});
}

Status PrinterControl::TabStops(std::string_view tabText) {
    // The whole command is made before a byte of it is sent: a tab list cut short by an
    // error would leave the printer taking the next job's bytes as tab stops.
    std::string command("\x1bM\x0f\x1b" "D");
    if (tabText.empty()) {
        // The explicit length keeps the leading NUL, which ends the empty stop list.
        command.append("\x00\x12", 2);
        return Send(command);
    }
    console_.Write("Konvertiere TABs... ");
    std::string stops;
    for (const TabItem& item : ReadTabItems(tabText)) {
        // Stops are added only after this output, so their count is the item's index from 0:
        // "0-10-0;" for a first item "10".
        console_.Write(std::to_string(stops.size()) + "-" + std::string(item.text) + "-" + std::to_string(item.code) + ";");
        if (item.code != 0) return ErrorStop(console_, "Fehler bei der Tabulatoreneingabe", exit_code::kBadLabelValue);
        stops.push_back(static_cast<char>(item.column));
    }
    console_.WriteLine();
    console_.WriteLine("OK");
    console_.Write("Sende TABs.. ");
    command += stops;
    command.push_back('\0');
    command.append("\x00\x12", 2);
    YAL_TRY(Send(command));
    console_.WriteLine("OK");
    return {};
}

Status PrinterControl::Feed(std::string_view value) {
    console_.WriteLine("Vorschub " + std::string(value));
    std::int16_t amount = 0;
    if (ParseNumber16(value, amount) != 0)
        return ErrorStop(console_, "Fehler bei der Vorschub/Abstand-Eingabe", exit_code::kBadLabelValue);
    return Send(std::string{'\x1b', 'J', static_cast<char>(amount & 0xFF)});
}

Status PrinterControl::BlockStart() { return Send(std::string_view("\x1b" "5\x00", 3)); }

Status PrinterControl::LabelLine(std::string_view text, bool last) {
    // The tab after the carriage return puts the first label at the first stop; the tabs inside
    // text lead to the next ones. The last line gets no line feed, leaving the paper advance to
    // the feed that follows.
    std::string bytes = "\r\t";
    bytes += text;
    if (!last) bytes += '\n';
    bytes += '\r';
    return Send(bytes);
}

Status PrinterControl::BigFeed(std::string_view value) {
    std::int16_t lines = 0;
    if (ParseNumber16(value, lines) != 0)
        return ErrorStop(console_, "Fehler bei der Eingabe des Zusatzvorschubs", exit_code::kBadLabelValue);
    console_.Write(Cp437("Großer Vorschub ") + std::to_string(lines) + " Zeilen");
    std::string bytes;
    // Zero or a negative number adds no lines, yet the empty string still passes Send's checks.
    for (int i = 0; i < lines; ++i) bytes += "\r\n";
    YAL_TRY(Send(bytes));
    console_.WriteLine("...OK");
    return {};
}

Status PrinterControl::FormFeed() { return Send("\x0c"); }

}  // namespace yal::label
