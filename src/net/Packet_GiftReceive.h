#pragma once
// Takes one gift of the mailbox.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GiftReceive_Encrypted(X) \
    X(std::string, deleted_gift_id, "") \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes gift `Id` (POST "/gifts/" + id, no body). The id is the server's text: it goes
/// into the path percent-encoded as one segment, so no id can reach another path.
class Packet_GiftReceive : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GiftReceive);

    /// The id of the gift the claim removed (empty text, matching no gift, when absent), what
    /// it gave, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GiftReceive_Encrypted);
    };

    explicit Packet_GiftReceive(std::string id);

    /// The gift's `_id`, as the server sent it.
    std::string Id;

    GC_PACKET_CLASS(GiftReceive, Encrypted);
};

} // namespace Network
