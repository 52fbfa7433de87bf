#include "disk/clustrax/report_files.hpp"

#include <utility>

#include "platform/host_file.hpp"

namespace yal::clustrax {
namespace {

constexpr std::size_t kClusterListPiece = 64 * 1024;

std::string TextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

Error WriteError(const char* name) { return Error{std::string("Reportdatei ") + name + " kann nicht geschrieben werden."}; }

std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/' && directory.back() != ':')
        directory.push_back('\\');
    return directory;
}

}  // namespace

ReportFiles::ReportFiles(std::string directory)
    : directory_(WithSeparator(std::move(directory))),
      clusterList_(directory_ + "CLUSTRAX.cls"),
      result_(directory_ + "CLUSTRAX.fnd") {}

Status ReportFiles::Create(char drive) {
    std::string listHead = TextLines({"CLUSTRAX - Clusterliste", std::string("Disk ") + drive + "  Clusterliste:"});
    if (!platform::WriteFileBytes(clusterList_, listHead).ok())
        return Error{"Clusterliste CLUSTRAX.CLS kann nicht angelegt werden."};
    if (!platform::WriteFileBytes(result_, TextLines({"CLUSTRAX - Suchergebnis"})).ok())
        return Error{"Ergebnisdatei CLUSTRAX.FND kann nicht angelegt werden."};
    return {};
}

Status ReportFiles::AddToClusterList(const std::vector<std::string>& lines) {
    pendingClusterList_ += TextLines(lines);
    if (pendingClusterList_.size() < kClusterListPiece) return {};
    return FinishClusterList();
}

Status ReportFiles::FinishClusterList() {
    if (pendingClusterList_.empty()) return {};
    Status written = platform::AppendFileBytes(clusterList_, pendingClusterList_);
    pendingClusterList_.clear();
    if (!written.ok()) return WriteError("CLUSTRAX.CLS");
    return {};
}

Status ReportFiles::AppendToResult(const std::vector<std::string>& lines) {
    if (!platform::AppendFileBytes(result_, TextLines(lines)).ok()) return WriteError("CLUSTRAX.FND");
    return {};
}

}  // namespace yal::clustrax
