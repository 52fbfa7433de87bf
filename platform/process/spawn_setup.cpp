/*
 * Collects what a child process should start with and then spawns it. The setters record file
 * actions and attributes, which take effect only when one of the start methods runs; the file
 * actions are then carried out in the order they were added.
 */
#include "platform/process/spawn_setup.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/host_error.hpp"

extern char** environ;

namespace yal::platform {
namespace {

// posix_spawn takes char* const[] as exec does; neither writes to the arguments.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
    // The pointers lead into the given strings, which must stay alive and unchanged until the
    // spawn call returns.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

using SpawnFunction = decltype(&::posix_spawn);

Result<pid_t> Spawned(SpawnFunction spawn, const std::string& program, const posix_spawn_file_actions_t* actions,
                      const posix_spawnattr_t* attributes, const std::vector<std::string>& arguments) {
    std::vector<char*> argv = ArgumentVector(arguments);
    pid_t child = 0;
    int failure = spawn(&child, program.c_str(), actions, attributes, argv.data(), environ);
    // posix_spawn returns the error number itself and does not report through errno.
    if (failure != 0) return HostError(failure);
    return child;
}

}  // namespace

SpawnSetup::SpawnSetup(std::initializer_list<int> signalsToDefault) {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : signalsToDefault) sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
    // With an empty mask the child starts with no signal blocked; otherwise it would inherit what
    // the parent blocks.
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attributes_, &none);
    AddFlags(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

SpawnSetup::~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attributes_);
}

void SpawnSetup::AddFlags(short flags) {
    // Setting flags replaces the earlier ones, so they are gathered in flags_ and passed whole
    // each time.
    flags_ |= flags;
    ::posix_spawnattr_setflags(&attributes_, flags_);
}

// Standard error is copied from standard output after that has been redirected; in the reverse
// order it would keep the old target.
void SpawnSetup::RedirectOutput(int fd) {
    ::posix_spawn_file_actions_adddup2(&actions_, fd, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
}

// The path is opened on the child's side, so a relative one must be added before ChangeDirectory
// to count from the parent's directory.
void SpawnSetup::RedirectInput(const std::string& path) {
    ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, path.c_str(), O_RDONLY, 0);
}

void SpawnSetup::InputFrom(int fd) { ::posix_spawn_file_actions_adddup2(&actions_, fd, STDIN_FILENO); }

void SpawnSetup::ChangeDirectory(const std::string& path) {
    ::posix_spawn_file_actions_addchdir_np(&actions_, path.c_str());
}

void SpawnSetup::InGroupOfItsOwn() {
    ::posix_spawnattr_setpgroup(&attributes_, 0);
    // Without this flag the group set above is ignored. Zero there makes the child's own process
    // id its group.
    AddFlags(POSIX_SPAWN_SETPGROUP);
}

Result<pid_t> SpawnSetup::Start(const std::string& path, const std::vector<std::string>& arguments) const {
    return Spawned(::posix_spawn, path, &actions_, &attributes_, arguments);
}

Result<pid_t> SpawnSetup::StartFoundAlongPath(const std::string& name, const std::vector<std::string>& arguments) const {
    return Spawned(::posix_spawnp, name, &actions_, &attributes_, arguments);
}

}  // namespace yal::platform
