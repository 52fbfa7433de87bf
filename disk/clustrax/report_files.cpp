/*
 * Builds the two reports as CR LF text and passes each to a ByteWriter of its own. Create has to
 * come first, since it makes the writers; without them every write or close returns an error.
 * Closing ends with the result file, after the cluster list.
 */
#include "disk/clustrax/report_files.hpp"

#include <utility>

#include "platform/host_error.hpp"

namespace yal::clustrax {
namespace {

std::string TextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A refusal with a reason of its own (another user's link, a FIFO under the name) is named
// after the program's message.
Error NotCreated(const char* message, const Error& why) {
    if (!platform::NamesItsReason(why)) return Error{message};
    return Error{std::string(message) + " " + why.message};
}

Error WriteError(const char* name) { return Error{std::string("Reportdatei ") + name + " kann nicht geschrieben werden."}; }

std::string WithSeparator(std::string directory) {
    // An empty answer stays empty, so the bare file names fall into the working directory. C: is
    // also kept as it is, while rep gets its separator.
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/' && directory.back() != ':')
        directory.push_back('\\');
    return directory;
}

// A report is made again by the next search, so it does not wait for the disk.
Status Begin(std::unique_ptr<platform::ByteWriter>& writer, const std::string& name, const std::string& firstLines) {
    YAL_TRY_ASSIGN(writer, platform::ByteWriter::CreateReplacing(name, platform::Durability::Remade));
    return writer->Write(firstLines);
}

}  // namespace

// Members are initialised in the order of their declaration, so directory_ must stay declared
// before the two names built from it.
ReportFiles::ReportFiles(std::string directory)
    : directory_(WithSeparator(std::move(directory))),
      clusterListName_(directory_ + "CLUSTRAX.cls"),
      resultName_(directory_ + "CLUSTRAX.fnd") {}

Status ReportFiles::Create(char drive) {
    std::string listHead = TextLines({"CLUSTRAX - Clusterliste", std::string("Disk ") + drive + "  Clusterliste:"});
    // Begin also writes the first lines, so a failure of that write is reported as a failed
    // creation too.
    if (Status begun = Begin(clusterList_, clusterListName_, listHead); !begun)
        return NotCreated("Clusterliste CLUSTRAX.CLS kann nicht angelegt werden.", begun.error());
    if (Status begun = Begin(result_, resultName_, TextLines({"CLUSTRAX - Suchergebnis"})); !begun)
        return NotCreated("Ergebnisdatei CLUSTRAX.FND kann nicht angelegt werden.", begun.error());
    return {};
}

Status ReportFiles::AddToClusterList(const std::vector<std::string>& lines) {
    if (!clusterList_ || !clusterList_->Write(TextLines(lines)).ok()) return WriteError("CLUSTRAX.CLS");
    return {};
}

Status ReportFiles::FinishClusterList() {
    if (!clusterList_ || !clusterList_->Close().ok()) return WriteError("CLUSTRAX.CLS");
    return {};
}

Status ReportFiles::AppendToResult(const std::vector<std::string>& lines) {
    if (!result_ || !result_->Write(TextLines(lines)).ok()) return WriteError("CLUSTRAX.FND");
    return {};
}

Status ReportFiles::Close() {
    // An error of the cluster list returns here, before the result file is closed, so the caller
    // sees the list's message.
    YAL_TRY(FinishClusterList());
    if (!result_ || !result_->Close().ok()) return WriteError("CLUSTRAX.FND");
    return {};
}

}  // namespace yal::clustrax
