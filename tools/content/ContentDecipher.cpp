// content-decipher: prints a table file or a game log file as plain text.
//
//   content-decipher [--log] [--config <client.json>] <file>
//
// Table files are deciphered with the content key, log files (LOG0.log ... LOG4.log) with
// the log key (--log). The keys come from the settings file, by default the project's.

#include "ContentKeys.h"
#include "buildpaths/BuildPaths.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    bool log = false;
    std::filesystem::path config = build_paths::SettingsFile();
    std::filesystem::path file;
    bool usable = true;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--log")
            log = true;
        else if (arg == "--config" && i + 1 < argc)
            config = argv[++i];
        else if (!arg.starts_with("--") && file.empty())
            file = arg;
        else
            usable = false;
    }
    if (!usable || file.empty())
    {
        std::cerr << "usage: content-decipher [--log] [--config <client.json>] <file>\n";
        return 2;
    }
    if (!content_tools::ConfigureKeys(config))
        return 1;
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        std::cerr << "cannot read " << file << "\n";
        return 1;
    }
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto plain = log ? Encrypt::AESDecrypt256_Key2(stored) : Encrypt::AESDecrypt256(stored);
    if (!plain)
    {
        std::cerr << file << " does not decipher with the " << (log ? "log" : "content") << " key\n";
        return 1;
    }
    std::cout << *plain;
    return 0;
}
