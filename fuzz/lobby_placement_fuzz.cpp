// The lobby heroine's stored size, position and rotation texts: any text is read without
// fault, and what is read is finite and reads back the same from its own decimal form.

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "FuzzSupport.h"
#include "lobby/LobbyCharacterPlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    if (const auto number = LobbyCharacterPlacement::ParseNumber(text))
    {
        if (!std::isfinite(*number) || LobbyCharacterPlacement::ParseNumber(fmt::format("{}", *number)) != number)
            fuzz::Fail();
    }
    if (const auto position = LobbyCharacterPlacement::ParsePosition(text))
    {
        if (!std::isfinite(position->x) || !std::isfinite(position->y) || !std::isfinite(position->z))
            fuzz::Fail();
        const auto again =
            LobbyCharacterPlacement::ParsePosition(fmt::format("({}, {}, {})", position->x, position->y, position->z));
        if (!again || !(*again == *position))
            fuzz::Fail();
    }
    return 0;
}
