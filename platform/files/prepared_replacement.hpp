#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_replacement.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// A safe save in two steps, for a file whose new content must be on the disk before the work
// it records is done (a serial print's label file with its new last number, made before the
// first label is printed). Prepare writes the complete new file beside the old one and syncs
// it; Commit renames it over the name. The new file has no name until it is committed where
// the file system allows, so a program killed before leaves nothing behind; one dropped
// without Commit is removed. The name is taken as by SaveFileSafely (OutputPath: another
// user's link, a write-protected file, a directory, FIFO or device refused; a link of the
// user's kept and the file it leads to replaced), and the old file's permissions are kept.
class PreparedReplacement {
public:
    static Result<std::unique_ptr<PreparedReplacement>> Prepare(std::string_view dosName, std::string_view bytes);
    ~PreparedReplacement();
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;

    // Puts the new file in place, taking the name's lock unless this program holds it. On
    // failure the old file is as it was and the new one is removed.
    Status Commit();

private:
    PreparedReplacement(std::string target, ReplacementDirectory directory, TemporaryFile file)
        : target_(std::move(target)), directory_(std::move(directory)), file_(std::move(file)) {}

    std::string target_;  // the host path of the file replaced
    ReplacementDirectory directory_;
    std::optional<TemporaryFile> file_;  // until it is in place
};

}  // namespace yal::platform
