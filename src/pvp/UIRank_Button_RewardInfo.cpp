/*
 * Collects the rewards that the packages of the configured grades contain and hands the list to a
 * popup. A click goes from each grade to its reward row, from that row's reward_id to the package
 * entries sharing it, and gathers these into one message sent after the popup push.
 */
#include "pvp/UIRank_Button_RewardInfo.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_RewardInfo.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_reward.h"

void UIRank_Button_RewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    const auto grades = Table_Manager::Instance().GetDataList<Table_Account_rank_reward>();
    const auto packages = Table_Manager::Instance().GetDataList<Table_Package_reward>();
    for (int32_t grade : Grades)
    {
        // A grade without a row is skipped, and the others still contribute.
        const auto row = std::find_if(grades.begin(), grades.end(), [grade](const auto& r) { return r->index == grade; });
        if (row == grades.end())
            continue;
        for (const auto& content : packages)
        {
            if (content->id != (*row)->reward_id)
                continue;
            // Two entries are the same when type and id both match; the first one met keeps its
            // place, so the list follows Grades, then the package table.
            const bool listed = std::any_of(info->Rewards.begin(), info->Rewards.end(), [&content](const auto& r) {
                return r.Type == content->reward_type && r.ID == content->reward_id;
            });
            if (!listed)
                info->Rewards.push_back({content->reward_type, content->reward_id, 0});
        }
    }
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}
