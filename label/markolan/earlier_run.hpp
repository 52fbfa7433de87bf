#pragma once

#include <cstdint>

#include "label/markolan/label_job.hpp"
#include "platform/result.hpp"

namespace yal::label {

// Before a serial print prints anything: a run of the label file that was interrupted
// (killed, ended by a signal, a failed print job) may have put labels on paper whose numbers
// were never stored. On a terminal the user is asked whether they were printed: J stores
// the end of their range, which serial then holds, N keeps the stored number. Without a
// terminal nobody can answer: the run stops with an error pause that names the range
// (exit code kRunInterrupted), as it does when no answer comes or the journal is damaged.
Status SettleEarlierRun(LabelJob& job, std::int32_t& serial);

}  // namespace yal::label
