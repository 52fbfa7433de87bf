#pragma once

#include <cstdint>

#include "label/markolan/label_job.hpp"
#include "platform/result.hpp"

namespace yal::label {

// What a serial print makes sure of before its first byte goes to the printer, so that no
// number it prints is ever printed again. Each refusal is an error pause: nothing is printed.

// The label file can keep the run's numbers: not write-protected, no second name (a hard
// link would keep the old number under the other name), and an interrupted earlier run
// settled (which may store a higher number; serial then holds it).
Status CheckSerialCanBeKept(LabelJob& job, std::int32_t& serial);

// The label file with the number the run will end on, written beside the old one
// (job.serialStore), and the range the run draws (job.plannedRange). A run whose new file
// cannot be written prints nothing. A count or labels across that do not convert stop the
// run before printing anyway: nothing is prepared for it.
Status PrepareSerialStore(LabelJob& job);

// The range recorded in the run's journal before its first label: a run that ends before it
// has stored its number leaves it for the next run to ask about.
Status RecordSerialRun(LabelJob& job);

}  // namespace yal::label
