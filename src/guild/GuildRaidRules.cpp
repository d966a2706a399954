/*
 * Reads the player's points and claimed thresholds from the raid model, finds the current season
 * in the season table, and opens the reward popups. Nothing is kept between calls, so an answer
 * reflects the model, the user id and the clock at that moment. A lookup that finds nothing ends
 * in 0 or false.
 */
#include "guild/GuildRaidRules.h"

#include <algorithm>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/Time.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "model/ModelMath.h"
#include "model/ModelTime.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Rewards.h"

namespace guild_raid_rules
{

std::shared_ptr<Msg_Popup_Reward> RewardDialog(const std::vector<Network::RewardInfo>& rewards)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    kit::AddRewards(*popup, rewards);
    return popup;
}

int32_t MyPoints(const Data_GuildRaid& raid)
{
    const auto value = ModelMath::ParseInt(raid.GetPointToUserID(Data_User::UserId()));
    return value ? *value : 0;
}

bool Claimed(const Data_GuildRaid& raid, int32_t threshold, bool guild)
{
    const std::string me = Data_User::UserId();
    const std::vector<int32_t>* ids = guild ? raid.Get_GuildReward_IDList(me) : raid.Get_Reward_IDList(me);
    // The pointer is tested before the search, so a null list counts as nothing claimed.
    return ids && std::find(ids->begin(), ids->end(), threshold) != ids->end();
}

int32_t GetSeasonNumToTable()
{
    const auto now = engine::Time::LocalNow();
    int32_t season = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_season_info>())
    {
        const auto start = ModelTime::ParseToDeviceLocal(row->start_date, ModelTime::Zoneless::Universal);
        const auto end = ModelTime::ParseToDeviceLocal(row->end_date, ModelTime::Zoneless::Universal);
        // The end is exclusive: a season ending June 10 00:00 is already over at that instant, so
        // a row starting then does not overlap it.
        if (start && end && *start <= now && now < *end)
            season = row->id;
    }
    return season;
}

void ShowPreview(MessageListener& sender, std::shared_ptr<Msg_RewardInfo> info)
{
    // The push goes first, because the second message delivers `info` to the popup just pushed.
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info,
                                                                   engine::Payload(std::move(info))));
}

} // namespace guild_raid_rules
