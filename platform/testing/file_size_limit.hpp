#pragma once

#include <cstddef>
#include <memory>

namespace yal::testing {

// Files can grow only to the given size for as long as it lives: a write beyond it fails
// (with EFBIG, its signal ignored), as on a full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace yal::testing
