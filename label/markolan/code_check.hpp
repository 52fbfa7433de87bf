#pragma once

#include <cstdint>

#include "label/markolan/label_job.hpp"
#include "platform/result.hpp"

namespace yal::label {

// Finds every fault of the run's codes before anything is printed, for every label of the
// run as its serial number and data set will be: a code line not in the form, content its
// symbology cannot carry, a code wider than its label's column or taller than its label.
// Sets job.codes for the run (empty when the label file has codes off or none); a fault is
// shown in an error pause and ends the run.
Status CheckLabelCodes(LabelJob& job, std::int32_t count, std::int16_t across);

}  // namespace yal::label
