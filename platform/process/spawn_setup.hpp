#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace yal::platform {

// How the platform starts a child program, shared by the programs the workbench runs and the
// print commands fed through a pipe. The child starts with no signal blocked, whatever the
// parent blocks at that moment, and with the given signals' default handling back, since the
// parent may ignore them for itself. Redirections, a working directory and a process group of
// its own are added as the caller needs them. One set-up starts one child.
class SpawnSetup {
public:
    explicit SpawnSetup(std::initializer_list<int> signalsToDefault);
    ~SpawnSetup();
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Standard output and standard error both into this descriptor.
    void RedirectOutput(int fd);
    // Standard input from the file at this path, opened as the child starts.
    void RedirectInput(const std::string& path);
    // Standard input from this descriptor (the read end of a pipe).
    void InputFrom(int fd);
    // Applied after the redirections, so that their paths name files from the parent's
    // directory.
    void ChangeDirectory(const std::string& path);
    // The child leads a new process group, which can then be ended as a whole.
    void InGroupOfItsOwn();

    // Starts the program at this path with these arguments (the first is its name).
    Result<pid_t> Start(const std::string& path, const std::vector<std::string>& arguments) const;
    // The same, a name without a slash looked up along PATH.
    Result<pid_t> StartFoundAlongPath(const std::string& name, const std::vector<std::string>& arguments) const;

private:
    void AddFlags(short flags);

    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    short flags_ = 0;
};

}  // namespace yal::platform
