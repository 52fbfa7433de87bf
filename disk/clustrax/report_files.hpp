#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/byte_stream.hpp"
#include "platform/result.hpp"

namespace yal::clustrax {

// The cluster list CLUSTRAX.cls and the result file CLUSTRAX.fnd in the directory the user
// named (its text is put in front of the names exactly as typed). Both are plain text
// with CR LF line ends. Each is written beside the report of an earlier run and takes its
// place when the run ends (Close, or the end of the object), so a run that is killed or
// finds the disk full leaves the earlier reports whole instead of half of new ones.
class ReportFiles {
public:
    explicit ReportFiles(std::string directory);
    // Creates both files with their first lines; the error names the file that failed.
    Status Create(char drive);
    Status AddToClusterList(const std::vector<std::string>& lines);
    Status FinishClusterList();
    Status AppendToResult(const std::vector<std::string>& lines);
    // Puts both files in place; the error names the one that could not be written.
    Status Close();

private:
    std::string clusterListName_;
    std::string resultName_;
    std::unique_ptr<platform::ByteWriter> clusterList_;
    std::unique_ptr<platform::ByteWriter> result_;
};

}  // namespace yal::clustrax
