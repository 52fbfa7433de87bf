#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/program_run.hpp"

namespace yal::testing {

// The calls with which a run of a program waited for the disk (fsync, fdatasync,
// sync_file_range, syncfs, sync), each as strace shows it with the file it was made on;
// the outcome of the run goes into outcome. Nothing when strace cannot trace here.
std::optional<std::vector<std::string>> DiskSyncsOf(const ProgramCall& call, ProgramOutcome& outcome);

}  // namespace yal::testing
