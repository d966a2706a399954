/*
 * Builds the donation call, which names the donation kind only in the path.
 */
#include "net/Packet_GuildDonation.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Kind 2 posts to "/guild/donations/2"; the path is fixed here, whatever GuildDonationId becomes
// later.
Packet_GuildDonation::Packet_GuildDonation(int32_t guildDonationId)
    : Packet_Base(PacketID::GuildDonation, WebRequestMethod::Post,
                  fmt::format("/guild/donations/{}", guildDonationId),
                  std::make_shared<Request_GuildDonation>()),
      GuildDonationId(guildDonationId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildDonation);

} // namespace Network
