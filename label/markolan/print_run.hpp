#pragma once

#include <string_view>

#include "label/markolan/label_job.hpp"
#include "platform/result.hpp"

namespace yal::label {

// One print run of countText labels: set-up, the full blocks with their correction, big
// feed and page feed, the remainder block. It ends early, with the notice, after the
// block in which the import data ran out; an error ends it with EndOfRun or an I/O error.
Status PrintLabels(LabelJob& job, std::string_view countText);

// Loads the data set of one label while import is on: reads and indexes the import file at
// the first call, counts the end lines the search passes (each ends the import and beeps).
Status LoadDataSet(LabelJob& job, std::int64_t dataSetNumber, DataSetLookup& dataSet);
// Reads and indexes the import file unless it is already.
Status EnsureImportOpen(LabelJob& job);

}  // namespace yal::label
