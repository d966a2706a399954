// The account cases of the user-state controller: name and profile, account-level rewards, the
// astron progress, the welcome-back and story rewards, advertisements, stage and event
// missions, the mailbox and the ranking reward.

#include <algorithm>
#include <string>
#include <string_view>

#include "analytics/GameAnalyticsManager.h"
#include "core/EnumName.h"
#include "model/Data_User.h"
#include "net/Packet_AstronReward.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_Name.h"
#include "net/Packet_ProfileHero.h"
#include "net/Packet_ProfileMessage.h"
#include "net/Packet_StageMission.h"
#include "net/Packet_StageMissions.h"
#include "net/Packet_UserAdvertisement.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "net/Packet_UserRankingReward.h"
#include "net/Packet_UserStories.h"
#include "net/Packet_UserWalcomBackReward.h"
#if defined(GC_DEV_TOOLS)
#include "net/Packet_UserEmergency.h"
#endif
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

/// Whether the "#"-separated episode list names `storyId`.
bool ListsStory(std::string_view episodes, int32_t storyId)
{
    // The id is compared as text against whole fields, so story 10 does not match the field 101.
    // With "101#102" and story 102 the first pass compares "101", start moves to 4, and the second
    // pass matches.
    const std::string wanted = std::to_string(storyId);
    size_t start = 0;
    // Start may equal the size, which visits an empty last field. An empty list therefore gets one
    // pass, compares "" with the id and ends in false.
    while (start <= episodes.size())
    {
        // The last field has no separator after it, so find returns npos. Clamping it to the size
        // makes the next start size + 1 and ends the loop; npos + 1 would wrap to 0 and scan the
        // list again without end.
        const size_t end = std::min(episodes.find('#', start), episodes.size());
        if (episodes.substr(start, end - start) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

/// The design event of a story reward: a side story (above 99) is reported under the heroine
/// whose image its chapter shows, a main story under its chapter; the last matching row wins.
void ReportStory(int32_t storyId)
{
    const auto& tables = Table_Manager::Instance();
    std::shared_ptr<const Table_Story> chapter;
    for (const auto& row : tables.GetDataList<Table_Story>())
        if (ListsStory(row->story_low_num, storyId))
            chapter = row;
    const std::string subStory = "SubStory" + std::to_string(storyId);
    GA& analytics = GA::Instance();
    // A side story needs both a chapter and a heroine to be reported; if either is missing, no
    // event is sent.
    if (storyId > 99)
    {
        if (!chapter)
            return;
        // Zero stands for no heroine found and is what the check after the loop tests. The scan
        // has no break, so with two rows sharing the image the later id is kept.
        int32_t characterId = 0;
        for (const auto& row : tables.GetDataList<Table_Character>())
            if (row->image_key == chapter->image)
                characterId = row->id;
        if (characterId < 1)
            return;
        analytics.DesignEvent(GA::Event1::Story,
                              std::string(EnumToString(GA::Event2::CharacterID)) + std::to_string(characterId),
                              subStory);
        return;
    }
    // Ids up to 99 reach this point and are reported even without a chapter, under number 0. Story
    // 12 listed by chapter 3 gives the Main name followed by 3, with "SubStory12" as the last
    // part.
    analytics.DesignEvent(GA::Event1::Story,
                          std::string(EnumToString(GA::Event2::Main)) + std::to_string(chapter ? chapter->id : 0),
                          subStory);
}

} // namespace

// Picks the case by packet id and casts the packet to its reply through ReplyOf; when that yields
// nothing, the case changes nothing and reports nothing. State that belongs to one case is written
// by its own setter, while the shared reward members go through SetReward. An id without a case
// here falls to the default and is ignored.
void UserController::ApplyAccountPacket(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::Name:
        if (auto reply = ReplyOf<Network::Packet_Name>(packet))
            user.SetName(reply->name);
        return;
    case PacketID::ProfileHero:
        if (auto reply = ReplyOf<Network::Packet_ProfileHero>(packet))
        {
            user.SetProfileValkyrieID(reply->profile_hero_id);
            user.SetProfileValkyrieSkin(reply->profile_hero_skin_id);
        }
        return;
    case PacketID::ProfileMessage:
        if (auto reply = ReplyOf<Network::Packet_ProfileMessage>(packet))
            user.SetMessage(reply->profile_message);
        return;
    case PacketID::LevelReward:
        if (auto reply = ReplyOf<Network::Packet_LevelReward>(packet))
        {
            // The claimed level is stored before the reward is applied, and the same value names
            // the event: level 5 is sent as "get5".
            user.SetLevelReward(reply->level_reward);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::AccountLevel);
            analytics.DesignEvent(GA::Event1::Event, GA::Event2::AccountLevelUp,
                                  "get" + std::to_string(reply->level_reward));
        }
        return;
    case PacketID::UserLevelPremiumReward:
        if (auto reply = ReplyOf<Network::Packet_UserLevelPremiumReward>(packet))
        {
            user.SetLevelPRewardIds(reply->level_preward_ids);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::AccountLevelPass);
        }
        return;
    case PacketID::AstronReward:
        if (auto reply = ReplyOf<Network::Packet_AstronReward>(packet))
        {
            // This reply does not go through SetReward, so the new diamond balance has to be set
            // here from its cash member.
            user.SetAstronProgress(reply->astron_progress);
            user.SetDiamond(reply->cash);
        }
        return;
    case PacketID::UserWalcomBackReward:
        if (auto reply = ReplyOf<Network::Packet_UserWalcomBackReward>(packet))
        {
            user.SetWelcomeBackReward(reply->welcome_back_reward);
            SetReward(*reply);
        }
        return;
    case PacketID::UserStories:
        if (auto reply = ReplyOf<Network::Packet_UserStories>(packet))
        {
            user.SetStoryRewardIds(reply->story_reward_ids);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::StoryShow);
            // The reply lists the rewarded stories but this call does not look there: the story
            // reported is the one held in the analytics manager's StoryID at this moment, so that
            // field must still name the claimed story when the reply arrives.
            ReportStory(analytics.StoryID);
        }
        return;
    case PacketID::UserAdvertisement:
        if (auto reply = ReplyOf<Network::Packet_UserAdvertisement>(packet))
            user.SetActivityInfo(reply->activity);
        return;
#if defined(GC_DEV_TOOLS)
    // Compiled under the same macro as the packet's include above; the two guards have to change
    // together or one of the builds stops compiling.
    case PacketID::UserEmergency:
        if (auto reply = ReplyOf<Network::Packet_UserEmergency>(packet))
            SetReward(*reply);
        return;
#endif
    case PacketID::StageMissions:
        if (auto reply = ReplyOf<Network::Packet_StageMissions>(packet))
        {
            // The completed list comes whole from the reply. Claiming all stage missions sends no
            // resource event from here, whereas the single claim below reports its rewards as
            // Mission.
            user.SetCompleteStageMissions(reply->complete_stage_missions);
            SetReward(*reply);
        }
        return;
    case PacketID::StageMission:
        if (auto reply = ReplyOf<Network::Packet_StageMission>(packet))
        {
            user.SetCompleteStageMissions(reply->complete_stage_missions);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::Mission);
        }
        return;
    case PacketID::EventMissionAllReceive:
        if (auto reply = ReplyOf<Network::Packet_EventMissionAllReceive>(packet))
        {
            // Both event mission cases do the same two steps and differ in the packet type alone;
            // neither sends an analytics event.
            user.SetEventMissionInfos(reply->event_missions);
            SetReward(*reply);
        }
        return;
    case PacketID::EventMission:
        if (auto reply = ReplyOf<Network::Packet_EventMission>(packet))
        {
            user.SetEventMissionInfos(reply->event_missions);
            SetReward(*reply);
        }
        return;
    case PacketID::GiftList:
        // The model receives just the number of gifts, not the gifts themselves. GiftReceive below
        // counts down from this number until the next list reply sets it anew.
        if (auto reply = ReplyOf<Network::Packet_GiftList>(packet))
            user.SetGiftCount(static_cast<int32_t>(reply->gifts.size()));
        return;
    case PacketID::GiftReceive:
        if (auto reply = ReplyOf<Network::Packet_GiftReceive>(packet))
        {
            // One receive reply takes one gift off the count: 3 becomes 2.
            SetReward(*reply);
            // A count already at 0 (the list not fetched yet) stays at 0, so the mail mark
            // is not lit by a negative count.
            user.SetGiftCount(std::max(0, user.GiftCount() - 1));
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::Mail);
        }
        return;
    case PacketID::UserRankingReward:
        if (auto reply = ReplyOf<Network::Packet_UserRankingReward>(packet))
        {
            // The ranking record is stored before the reward members are applied, and the rewards
            // are then reported under AccountRank.
            user.SetRankingInfo(reply->ranking);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::AccountRank);
        }
        return;
    default:
        return;
    }
}
