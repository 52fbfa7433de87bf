#pragma once

#include <filesystem>

#include "platform/files/file_descriptor.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// What may stand behind the name of an input: a file, or also a block device where a disk
// image is read.
enum class InputKind { File, FileOrBlockDevice };

// Opens an input for reading only when it is what the kind allows. A FIFO, a terminal or a
// character device is refused at once without waiting for a writer (DOS error 2, as for a
// name with no file behind it), a directory is refused with DOS error 5.
Result<FileDescriptor> OpenInput(const std::filesystem::path& hostPath, InputKind kind = InputKind::File);

}  // namespace yal::platform
