#include "disk/sektorix/report_file.hpp"

#include "common/text_lines.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::sektorix {

Status WriteReportFile(const std::vector<std::string>& lines) {
    // The report replaces the last one whole: a run that is killed or finds the disk full
    // leaves the old report, never half of a new one.
    if (auto failure = platform::ReplaceNameSafely(kReportFileName, JoinTextLines(lines))) return failure->error;
    return {};
}

}  // namespace yal::sektorix
