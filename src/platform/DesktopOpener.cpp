/*
 * Spawns the program, searched for on PATH, and leaves a detached thread to wait for it.
 */
#include "platform/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform
{

bool OpenWithDesktop(const std::string& url, const char* program)
{
    std::string programName = program;
    std::string argument = url;
    char* argv[] = {programName.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    // Without the wait the ended opener would stay a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace platform
