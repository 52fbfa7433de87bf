#pragma once

#include <string>
#include <vector>

#include "platform/result.hpp"

namespace yal::clustrax {

// The cluster list CLUSTRAX.cls and the result file CLUSTRAX.fnd in the directory the user
// named: the answer as typed, with a "\" added when it ends in no separator or drive colon
// (so "rep" means the directory rep, not the names repCLUSTRAX.cls). Both are plain text
// with CR LF line ends; the result file is opened for appending around each piece.
class ReportFiles {
public:
    explicit ReportFiles(std::string directory);

    // The directory part of both names, as the end messages show it.
    const std::string& directory() const { return directory_; }

    // Creates both files with their first lines; the error names the file that failed.
    Status Create(char drive);

    // Lines for the cluster list are gathered and written in larger pieces.
    Status AddToClusterList(const std::vector<std::string>& lines);
    Status FinishClusterList();
    Status AppendToResult(const std::vector<std::string>& lines);

private:
    std::string directory_;
    std::string clusterList_;
    std::string result_;
    std::string pendingClusterList_;
};

}  // namespace yal::clustrax
