#pragma once
// Takes one entry of the vault.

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
#define GC_MEMBERS_Packet_Vaults_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes vault entry `Id` (POST "/vaults/" + id, no body). The id is the server's text: it
/// goes into the path percent-encoded as one segment, so no id can reach another path.
class Packet_Vaults : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Vaults);

    /// What the entry gave and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_Vaults_Encrypted);
    };

    explicit Packet_Vaults(std::string id);

    /// The entry's `_id`, as the server sent it.
    std::string Id;

    GC_PACKET_CLASS(Vaults, Encrypted);
};

} // namespace Network
