/*
 * Turns the tracker's mission summary into sorted slot records and rebuilds the list from them.
 * Set stores the user model and requests the missions; the answer, or a later change notice,
 * reaches OnMessage, which runs Records and then CreateSlots. The order is worked out with
 * integers only, so equal progress compares as exactly equal and falls through to `Index`.
 */
#include "events/UIEventPanel_PumpkinMission_List.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

namespace
{

/// Where a mission stands for the order: reached, under way, or without progress.
int ClaimStage(const UIEventPanel_PumpkinMission_List_Item::Info& info)
{
    // With a target of 10, a value of 12 gives 0, a value of 3 gives 1 and a value of 0 gives 2. A
    // record without a table row has target 0 and so counts as reached from value 0 on.
    const int32_t target = info.TableData ? info.TableData->achievement_count : 0;
    if (info.CurrentValue >= target)
        return 0;
    return info.CurrentValue > 0 ? 1 : 2;
}

/// Progress over target as a fraction with a denominator of 0 or more: a target of 0 with
/// progress is the largest fraction, and 0 of 0 counts as 1.
std::pair<int64_t, int64_t> ProgressFraction(const UIEventPanel_PumpkinMission_List_Item::Info& info)
{
    // Held in 64 bits so that the cross products in Sort cannot overflow: each factor fits in 32
    // bits.
    const int64_t target = info.TableData ? info.TableData->achievement_count : 0;
    if (target > 0)
        return {info.CurrentValue, target};
    return info.CurrentValue > 0 ? std::pair<int64_t, int64_t>{1, 0} : std::pair<int64_t, int64_t>{1, 1};
}

} // namespace

// List ----------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_List::Sort(std::vector<std::shared_ptr<Info>>& infos)
{
    std::stable_sort(infos.begin(), infos.end(),
                     [](const std::shared_ptr<Info>& a, const std::shared_ptr<Info>& b)
                     {
                         // Each test decides only when the two sides differ, which keeps the
                         // comparison a consistent order, as std::stable_sort requires.
                         if (a->Complete != b->Complete)
                             return !a->Complete;
                         const int stageA = ClaimStage(*a);
                         const int stageB = ClaimStage(*b);
                         if (stageA != stageB)
                             return stageA < stageB;
                         // Missions in stage 2 have no progress to compare, so they go straight to
                         // `Index`.
                         if (stageA != 2)
                         {
                             const auto [na, da] = ProgressFraction(*a);
                             const auto [nb, db] = ProgressFraction(*b);
                             // na/da > nb/db, with the denominators never negative.
                             const int64_t left = na * db;
                             // For 3 of 10 against 2 of 5, left is 3 * 5 = 15 and right is 2 * 10
                             // = 20, so the second goes first. A fraction of 1/0 against 12/10
                             // gives 10 against 0 and wins; two of 1/0 give 0 against 0 and fall
                             // to `Index`.
                             const int64_t right = nb * da;
                             if (left != right)
                                 return left > right;
                         }
                         return a->Index < b->Index;
                     });
}

std::vector<std::shared_ptr<UIEventPanel_PumpkinMission_List::Info>>
UIEventPanel_PumpkinMission_List::Records(const Msg_EventMissionInfo& missions)
{
    std::vector<std::shared_ptr<Info>> infos;
    infos.reserve(missions.ProgressMissions.size());
    for (const auto& mission : missions.ProgressMissions)
    {
        // A mission without its table row is dropped, so the result can be shorter than the
        // summary.
        if (!mission.TableData)
            continue;
        auto info = std::make_shared<Info>();
        info->Index = mission.Index;
        info->TableData = mission.TableData;
        info->CurrentValue = mission.Value;
        info->Complete = mission.Complete;
        // A target of 10 with a value of 4 gives 2.5. A value of 0 takes infinity without
        // dividing, even if the target is 0 as well. Sort does not read this field.
        info->CompleateRate = mission.Value != 0 ? static_cast<float>(mission.TableData->achievement_count) /
                                                       static_cast<float>(mission.Value)
                                                 : std::numeric_limits<float>::infinity();
        infos.emplace_back(std::move(info));
    }
    Sort(infos);
    return infos;
}

void UIEventPanel_PumpkinMission_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_EventMission_Infos);
    AddListener(MessageID::Event_EventMission_Infos);
}

void UIEventPanel_PumpkinMission_List::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_EventMission_Infos && msgID != MessageID::Event_EventMission_Infos)
        return;
    // A payload of another type leaves the present slots in place.
    if (const auto missions = data.As<Msg_EventMissionInfo>())
        CreateSlots(Records(*missions));
}

void UIEventPanel_PumpkinMission_List::Set(std::shared_ptr<Data_User> userData)
{
    // Stored before the request goes out, so an answer that arrives during the send already finds
    // the new model.
    _userData = std::move(userData);
    SendMessageImmediate(MessageID::Request_EventMission_Infos);
}

void UIEventPanel_PumpkinMission_List::CreateSlots(const std::vector<std::shared_ptr<Info>>& infos)
{
    _infos = infos;
    Reset();
    // The call has to be qualified because this class's own Set hides the inherited one. Each
    // entry is a shared Info, which the item reads back with `_data.As<Info>()`.
    UIListBase::Set(291, -50, 0, 90, 1, DataList(_infos.begin(), _infos.end()));
}
