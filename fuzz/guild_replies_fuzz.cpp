// The replies of the guild requests, as the lobby channel hands them over. The first byte
// picks the reader; whatever the text, the reply record stays in place and readable.

#include <string>

#include "FuzzSupport.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_GuildSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0)
    {
        Network::GuildPacket_GuildInfo packet;
        packet.SetResponseJsonText(text);
        if (!packet.ResponseData() || !packet.ResponseData()->Guild)
            fuzz::Fail();
    }
    else
    {
        Network::GuildPacket_GuildSearch packet;
        const bool read = packet.SetResponseJsonText(text);
        if (!packet.ResponseData() || (!read && !packet.ResponseData()->Guilds.empty()))
            fuzz::Fail();
    }
    return 0;
}
