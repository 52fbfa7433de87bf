#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/files/byte_stream.hpp"
#include "platform/result.hpp"

namespace yal::clustrax {

// The cluster list CLUSTRAX.cls and the result file CLUSTRAX.fnd in the directory the user
// named: the answer as typed, with a "\" added when it ends in no separator or drive colon
// (so "rep" means the directory rep, not the names repCLUSTRAX.cls). Both are plain text
// with CR LF line ends. Each is written beside the report of an earlier run and takes its
// place only when complete (the cluster list after the walk, the result file at Close), so
// a run that is killed, fails or finds the disk full leaves the earlier reports whole
// instead of half of new ones.
class ReportFiles {
public:
    explicit ReportFiles(std::string directory);

    // The directory part of both names, as the end messages show it.
    const std::string& directory() const { return directory_; }

    // Creates both files with their first lines; the error names the file that failed.
    Status Create(char drive);

    Status AddToClusterList(const std::vector<std::string>& lines);
    // The cluster list is complete: it takes the place of the earlier one.
    Status FinishClusterList();
    Status AppendToResult(const std::vector<std::string>& lines);
    // Puts both files in place; the error names the one that could not be written.
    Status Close();

private:
    std::string directory_;
    std::string clusterListName_;
    std::string resultName_;
    std::unique_ptr<platform::ByteWriter> clusterList_;
    std::unique_ptr<platform::ByteWriter> result_;
};

}  // namespace yal::clustrax
