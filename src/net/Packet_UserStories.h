#pragma once
// Takes a story chapter's reward.

#include <cstdint>
#include <memory>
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
#define GC_MEMBERS_Packet_UserStories_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<int32_t>, story_reward_ids, {})
// clang-format on

/// Takes the reward of story chapter `StoryId` (POST "/user/stories/" + chapter, no body).
class Packet_UserStories : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserStories);

    /// What was granted, the chapters whose reward was taken, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserStories_Encrypted);
    };

    explicit Packet_UserStories(int32_t storyId);

    /// The story chapter, also the last path segment.
    int32_t StoryId;

    GC_PACKET_CLASS(UserStories, Encrypted);
};

} // namespace Network
