// The environment routing text of the server settings (client_custom_data): read, written
// back in its own form and read again, which must give the same flag and pairs.

#include <string>

#include "FuzzSupport.h"
#include "session/NetworkController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const NetworkController::ClientCustomData read = NetworkController::ReadClientCustomData(fuzz::Text(data, size));
    std::string text = read.serverSelection ? "1" : "0";
    for (const auto& [key, value] : read.values)
    {
        if (key.empty() || key.find('#') != std::string::npos)
            fuzz::Fail();
        text += "#" + key + "=" + std::to_string(value);
    }
    const NetworkController::ClientCustomData again = NetworkController::ReadClientCustomData(text);
    if (again.serverSelection != read.serverSelection || again.values != read.values)
        fuzz::Fail();
    return 0;
}
