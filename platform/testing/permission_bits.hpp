#pragma once

#include <memory>

namespace yal::testing {

// For as long as it lives, the permission bits of files hold for the test and for the
// programs it starts, also when the test runs as root: the capabilities that let root pass
// over them are taken out of the calling thread's effective set, and programs started
// meanwhile gain none when they are executed. The test stays uid 0, so it still reads the
// files it made in directories only it may enter. applies() is false where that cannot be
// done (root without the right to change its security bits); for any other user the bits
// hold anyway.
class PermissionBitsHold {
public:
    PermissionBitsHold();
    ~PermissionBitsHold();
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

    bool applies() const { return applies_; }

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
    bool applies_ = true;
};

}  // namespace yal::testing
