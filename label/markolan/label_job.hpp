#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/console.hpp"
#include "label/markolan/command_line.hpp"
#include "label/import_data.hpp"
#include "label/label_codes.hpp"
#include "label/label_expansion.hpp"
#include "label/label_file.hpp"
#include "label/run_journal.hpp"
#include "label/markolan/run_messages.hpp"
#include "label/serial_store.hpp"
#include "platform/files/file_lock.hpp"

namespace yal::label {

// Everything one run of the label printer works with, set up at start-up.
struct LabelJob {
    LabelJob(Console& console, CommandLine commandLine) : console(console), commandLine(std::move(commandLine)) {}

    Console& console;
    CommandLine commandLine;
    RunState run;
    std::unique_ptr<platform::FileLock> labelLock;  // held through a serial print
    std::unique_ptr<SerialStore> serialStore;       // a serial print's new label file, prepared before printing
    std::optional<SerialRange> plannedRange;        // the numbers a serial print is to draw, if any
    bool labelsSent = false;                        // a label line has gone to the printer

    LabelFile labelFile;  // the headers as read at start-up
    std::string port;     // upper-cased
    bool pins9 = true;

    std::optional<LabelExpander> expander;
    std::optional<LabelCodes> codes;  // the run's code lines, checked before it prints
    std::optional<std::pair<std::int32_t, std::int32_t>> codesCheckedFor;  // count and serial number of that check
    BlockSerials blockSerials;        // the numbers the labels of the block being printed drew

    bool importOn = false;
    bool importEnded = false;
    std::string importName;
    std::optional<ImportIndex> importIndex;  // read at the first data set asked for
    std::vector<DataSetLookup> blockDataSets;  // the data sets of the block being printed, by label

    bool bigFeedOn = false;
    std::string bigFeedText;
    bool pageFeedOn = false;
    std::string pageFeedText;
    bool correctionOn = false;
    std::int16_t correctionInterval = 0;
    std::string correctionAmount;
    std::string tabText;
    std::uint32_t blockCounter = 0;

    const std::string& Header(int number) const { return labelFile.Header(number); }
    // The header for the printer type: the 9-pin one or the 24-pin one.
    const std::string& PinHeader(int header9, int header24) const { return Header(pins9 ? header9 : header24); }
};

}  // namespace yal::label
