/*
 * Decides, before a serial print, what becomes of a run the journal still holds as unfinished. The
 * range and the file's stored serial number are read first, the user is asked only when numbers
 * could be repeated, and the answer is settled before the print may start. A cancelled box or a
 * failed settlement holds the print back.
 */
#include "workbench/label/interrupted_run_box.hpp"

#include <cstdint>

#include "common/number_text.hpp"
#include "label/label_file.hpp"
#include "label/run_journal.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

// The question of the label printer, laid out for the box: the range, then what is asked;
// the buttons stand for <J/N>.
std::string QuestionText(const label::SerialRange& range) {
    return "\x03Lauf " + std::to_string(range.first) + "-" + std::to_string(range.last) + " wurde unterbrochen.\r\r" +
           "\x03Wurden diese Schilder gedruckt?";
}

}  // namespace

bool AskAboutInterruptedRun(tui::ViewHost& host, const std::string& labelFile) {
    auto unfinished = label::UnfinishedRun(labelFile);
    if (!unfinished || !*unfinished) return true;
    const label::SerialRange range = **unfinished;
    auto file = label::ReadLabelFile(labelFile);
    std::int32_t stored = 0;
    // A file that cannot be read or a stored number that does not parse leaves nothing to compare
    // the range with, so no question is asked.
    if (!file || ParseNumber32(file->Header(label::header::LastSerialNumber), stored) != 0) return true;
    if (!label::MayRepeatNumbers(range, stored)) return true;
    std::uint16_t answer = MessageBox(host, QuestionText(range), mfConfirmation | mfYesNoCancel);
    // Any answer but Ja or Nein returns before the settlement, so the run is not settled here.
    if (answer != cmYes && answer != cmNo) return false;
    if (Status settled = label::SettleInterruptedRun(labelFile, range, answer == cmYes); !settled) {
        MessageBox(host, "\x03" + labelFile + "\r\x03" + settled.error().message, mfError | mfOKButton);
        return false;
    }
    return true;
}

}  // namespace yal::workbench
