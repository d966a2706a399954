// Server replies and stored records as JSON text. The first byte picks the record; the rest
// is read, written back and read again: what a record writes it must read back the same.

#include <string>

#include "FuzzSupport.h"
#include "net/DungeonInfo.h"
#include "net/GuildInfo.h"
#include "net/HeroInfo.h"
#include "net/Packet_GameEvents.h"
#include "net/RecordJson.h"
#include "net/RewardInfo.h"
#include "net/ServerSetting.h"
#include "net/UserInfo.h"

namespace
{

template <typename T> void RoundTrip(std::string_view text)
{
    auto first = Network::ReadRecordText<T>(text);
    if (!first)
        return;
    const std::string written = Network::WriteRecordText(*first);
    auto second = Network::ReadRecordText<T>(written);
    if (!second || Network::WriteRecordText(*second) != written)
        fuzz::Fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 8)
    {
    case 0: RoundTrip<Network::UserInfo>(text); break;
    case 1: RoundTrip<Network::HeroInfo>(text); break;
    case 2: RoundTrip<Network::GuildInfo>(text); break;
    case 3: RoundTrip<Network::DungeonInfo>(text); break;
    case 4: RoundTrip<Network::RewardInfo>(text); break;
    case 5: RoundTrip<Network::ServerSetting>(text); break;
    case 6: RoundTrip<Network::Packet_GameEvents::Encrypted>(text); break;
    default: RoundTrip<Network::GuildRaidInfo>(text); break;
    }
    return 0;
}
