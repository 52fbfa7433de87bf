#include "platform/testing/permission_bits.hpp"

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace yal::testing {
namespace {

// The capabilities by which root writes, reads and searches whatever the bits say.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct CapabilitySets {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool Get(CapabilitySets& sets) { return ::syscall(SYS_capget, &sets.header, sets.data) == 0; }
bool Set(CapabilitySets& sets) { return ::syscall(SYS_capset, &sets.header, sets.data) == 0; }

}  // namespace

struct PermissionBitsHold::Saved {
    CapabilitySets capabilities;
    int securebits = 0;
};

PermissionBitsHold::PermissionBitsHold() {
    saved_ = std::make_unique<Saved>();
    if (!Get(saved_->capabilities) || (saved_->capabilities.data[0].effective & kOverrides) == 0) {
        saved_.reset();  // nothing passes over the bits: nothing to take away
        return;
    }
    saved_->securebits = ::prctl(PR_GET_SECUREBITS);
    // Without this a program run as root would get every capability back when executed.
    if (saved_->securebits < 0 || ::prctl(PR_SET_SECUREBITS, saved_->securebits | SECBIT_NOROOT) != 0) {
        saved_.reset();
        applies_ = false;
        return;
    }
    CapabilitySets lowered = saved_->capabilities;
    lowered.data[0].effective &= ~kOverrides;
    applies_ = Set(lowered);
}

PermissionBitsHold::~PermissionBitsHold() {
    if (!saved_) return;
    (void)Set(saved_->capabilities);
    (void)::prctl(PR_SET_SECUREBITS, saved_->securebits);
}

}  // namespace yal::testing
