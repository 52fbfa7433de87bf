#include "disk/sektorix/report_file.hpp"

#include "common/text_lines.hpp"
#include "platform/host_file.hpp"

namespace yal::sektorix {

Status WriteReportFile(const std::vector<std::string>& lines) {
    return platform::WriteFileBytes(kReportFileName, JoinTextLines(lines));
}

}  // namespace yal::sektorix
