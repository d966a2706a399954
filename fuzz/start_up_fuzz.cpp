// What the client reads at start-up before anything else: the settings file and the command
// line. The input is the settings file's text, then (after the first NUL) the command-line
// arguments, one after each further NUL. Each reader gives its result or one error line.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/ClientConfig.h"
#include "app/ClientOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const std::string_view input = fuzz::Text(data, size);
    const size_t cut = input.find('\0');
    const std::string_view file = input.substr(0, cut);

    const ClientConfigResult config = ClientConfig::Parse(file);
    if (config.config.has_value() == !config.error.empty())
        fuzz::Fail();
    if (config.config)
    {
        // What was accepted reads the same a second time.
        const ClientConfigResult again = ClientConfig::Parse(file);
        if (!again.config || again.config->servers != config.config->servers ||
            again.config->packetKey != config.config->packetKey ||
            again.config->totalTimeoutSeconds != config.config->totalTimeoutSeconds)
            fuzz::Fail();
        if (config.config->connectTimeoutSeconds <= 0 || config.config->totalTimeoutSeconds <= 0 ||
            config.config->lobbyAckTimeoutSeconds <= 0 || config.config->cutInStartTimeoutSeconds <= 0)
            fuzz::Fail();
    }

    std::vector<std::string> args;
    if (cut != std::string_view::npos)
    {
        std::string_view rest = input.substr(cut + 1);
        while (true)
        {
            const size_t next = rest.find('\0');
            args.emplace_back(rest.substr(0, next));
            if (next == std::string_view::npos)
                break;
            rest.remove_prefix(next + 1);
        }
    }
    const ClientOptionsResult options = ClientOptions::Parse(args);
    if (options.options.has_value() == !options.error.empty())
        fuzz::Fail();
    return 0;
}
