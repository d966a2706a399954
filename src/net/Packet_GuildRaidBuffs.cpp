/*
 * Builds the buff purchase, which names the buff only in the path.
 */
#include "net/Packet_GuildRaidBuffs.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Buff 5 posts to "/guild-raid/buffs/5"; a later change to BuffId does not reach the path.
Packet_GuildRaidBuffs::Packet_GuildRaidBuffs(int32_t buffId)
    : Packet_Base(PacketID::GuildRaidBuffs, WebRequestMethod::Post,
                  fmt::format("/guild-raid/buffs/{}", buffId), std::make_shared<Request_GuildRaidBuffs>()),
      BuffId(buffId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildRaidBuffs);

} // namespace Network
