/*
 * Decides, before a serial print sends its labels, whether the numbers can be kept, and prepares
 * their storage. The label file is checked first, then its replacement is prepared with the final
 * number, then the range is entered in the run's journal. The steps share the LabelJob: the second
 * leaves the range in job.plannedRange, and the third reads it there. A refusal in the first two
 * steps still returns success, so the caller has to look at job.run as well as at the status.
 */
#include "label/markolan/serial_run.hpp"

#include <string>

#include "common/number_text.hpp"
#include "label/markolan/earlier_run.hpp"
#include "label/exit_codes.hpp"
#include "label/run_journal.hpp"
#include "label/markolan/run_messages.hpp"
#include "label/serial_store.hpp"
#include "platform/cp437.hpp"
#include "platform/files/file_links.hpp"
#include "platform/files/host_file.hpp"

namespace yal::label {

Status CheckSerialCanBeKept(LabelJob& job, std::int32_t& serial) {
    const std::string& name = job.commandLine.labelName;
    if (platform::IsWriteProtected(name)) {
        ErrorPause(job.console, Cp437("Labeldatei ist schreibgeschützt - Seriennummer kann nicht gespeichert werden"),
                   job.run, exit_code::kSerialNotStored);
        return {};
    }
    // The new label file is renamed over one of its names only: the others would keep the old
    // number, and a print through one of them would print the same numbers again.
    if (std::uint64_t names = platform::NameCount(name); names > 1) {
        ErrorPause(job.console,
                   "Die Labeldatei hat " + std::to_string(names) + Cp437(" Namen (harte Links): kein Seriendruck !\r\n") +
                       Cp437("Jeder Name zählte für sich - bitte eine Kopie statt des Links."),
                   job.run, exit_code::kLabelFileBusy);
        return {};
    }
    // Comes last because settling may store a number, which needs a label file that passed both
    // checks above.
    return SettleEarlierRun(job, serial);
}

Status PrepareSerialStore(LabelJob& job) {
    std::int32_t count = 0;
    std::int16_t across = 0;
    if (ParseNumber32(job.commandLine.countText, count) != 0) return {};
    if (ParseNumber16(job.Header(header::LabelsAcross), across) != 0 || across <= 0) return {};
    const std::int32_t serial = job.expander->serial;
    // A negative count is planned as 0 labels.
    const std::int32_t planned =
        SerialAfterLabels(serial, job.labelFile.textLines, job.codes ? &*job.codes : nullptr, count < 0 ? 0 : count);
    auto store = SerialStore::Prepare(job.commandLine.labelName, planned);
    if (!store) {
        ErrorPause(job.console, "Die Labeldatei kann nicht neu geschrieben werden: " + store.error().message + " !",
                   job.run, exit_code::kLabelFileBusy);
        return {};
    }
    job.serialStore = std::move(*store);
    // From serial 100 with 105 planned, the range is 101 to 105. If no number is drawn, the range
    // stays unset and RecordSerialRun writes no journal. The unsigned addition avoids signed
    // overflow at 2147483647.
    if (planned != serial)
        job.plannedRange = SerialRange{static_cast<std::int32_t>(static_cast<std::uint32_t>(serial) + 1u), planned};
    return {};
}

Status RecordSerialRun(LabelJob& job) {
    if (!job.plannedRange) return {};
    if (Status recorded = RecordRun(job.commandLine.labelName, *job.plannedRange); !recorded) {
        ErrorPause(job.console,
                   "Das Laufprotokoll " + RunJournalName(job.commandLine.labelName) +
                       " kann nicht geschrieben werden: " + recorded.error().message + " !",
                   job.run, exit_code::kLabelFileBusy);
        // Unlike the refusals above, this one also ends the run through the returned error; the
        // exit code is in job.run.
        return EndOfRun();
    }
    return {};
}

}  // namespace yal::label
