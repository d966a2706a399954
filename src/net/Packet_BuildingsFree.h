#pragma once
// A building slot's reward paid for a watched rewarded video.

#include <memory>
#include <string_view>

#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_BuildingsFree_Encrypted(X) \
    X(std::vector<int32_t>, ads_reward_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Takes the video reward of building slot `SlotIndex` (0 to 3) (POST "/buildings/" + slot +
/// "/free", no body).
class Packet_BuildingsFree : public Packet_Base
{
public:
    /// No members: sent without a body.
    struct Request_BuildingsFree : Packet_Base::Request
    {
    };

    /// The video rewards taken so far, what was granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_BuildingsFree_Encrypted);
    };

    explicit Packet_BuildingsFree(int32_t slotIndex);

    int32_t SlotIndex;

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_BuildingsFree> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
