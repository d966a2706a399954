// The desktop opener starts its program without a shell, the address its one argument.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/DesktopOpener.h"

namespace
{

TEST(DesktopOpener, PassesTheAddressAsOneArgumentWithoutAShell)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("gc_desktop_opener_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "opener";
    const std::filesystem::path out = dir / "args.txt";
    {
        // The script writes its argument count and then each argument, with a bar after each. It
        // writes to a temporary name and renames it, so the file the test waits for is complete
        // once it exists.
        std::ofstream file(script);
        file << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string()
             << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // A shell would split this at the & and the ; and run the touch, leaving a file the test looks
    // for.
    const std::string url = "https://pages.example/terms?a=1&b=$(touch " + (dir / "pwned").string() + ");x";
    ASSERT_TRUE(platform::OpenWithDesktop(url, script.c_str()));
    // The opener runs on its own, so wait up to 200 times 10 ms, two seconds, for its output.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(platform::OpenWithDesktop(url, (dir / "no-such-opener").c_str()));
    std::filesystem::remove_all(dir);
}

} // namespace
