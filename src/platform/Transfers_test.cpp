#include "platform/Transfers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

// A run may end while the state every transfer shares is still being built on its worker (a
// client asked for a single frame): the process still ends normally, since the TLS library's
// clean-up at exit comes only after the worker has finished with it.
TEST(Transfers, AProcessThatEndsWhileTheTransfersArePreparedExitsNormally)
{
    for (int run = 0; run < 8; ++run)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // A hang ends the child instead of the test.
            ::alarm(20);
            platform::PrepareTransfers("");
            // Each run ends at another point of the worker's build.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * run));
            std::exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "run " << run << ": " << (WIFSIGNALED(status) ? "ended by signal " : "exit status ")
            << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
}

} // namespace
