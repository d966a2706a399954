/*
 * Fills the stage-mission tab from the mission table and the user's stage clears. Opening the tab
 * or changing the language goes through `Rebuild`, which creates new entries and lays the list out
 * again. A stage-mission claim reply takes the lighter path through `UpdateInPlace`, which
 * rewrites the progress of the existing entries. Both paths compute that progress in
 * `FillProgress`, so they agree on what counts as reached or claimed.
 */
#include "missions/UIAchievementMission_List.h"

#include <algorithm>

#include "missions/UIAchievementMission_ListParts.h"
#include "missions/UIAchievementTabList.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "net/Packet_Base.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"

namespace
{

using MissionEntry = UIAchievementMission_ListItem::Info;

using stage_mission_detail::Holds;
using stage_mission_detail::IsStageMissionClaim;

/// The progress of `info` from its row and its stage's clears.
void FillProgress(MissionEntry& info, const Table_Mission& row, const Data_Stage& stage, const Data_User& user)
{
    info.Finish = Holds(user.CompleteStageMissions(), row.id);
    info.MaxGage = row.mission_count;
    // A claimed mission shows its full target whatever the play count says. Otherwise the clears
    // are capped at the target: 7 clears of 5 read as 5 of 5, and 3 clears as 3 of 5.
    info.CurGage = info.Finish ? row.mission_count : std::min(stage.PlayCount(), row.mission_count);
    // The cap above is what lets an equality test stand for "target reached"; a claimed mission is
    // complete as well.
    info.Complete = info.CurGage == info.MaxGage;
}

} // namespace

// Walks the missions in table order and keeps those whose stage is known to the user and whose
// world the user's level may enter. Without a user the list is empty.
std::vector<std::shared_ptr<MissionEntry>> UIAchievementMission_List::BuildEntries(const std::shared_ptr<Data_User>& user)
{
    std::vector<std::shared_ptr<MissionEntry>> entries;
    if (!user)
        return entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Mission>())
    {
        const auto stage = user->GetStageData(row->mission_stage_id);
        if (!stage)
            continue;
        const auto world = user->GetWorldData(stage->WorldID);
        // Skips the row instead of ending the walk, so later missions in worlds already open are
        // still found.
        if (!world || user->Level() < world->EnterLevel())
            continue;
        auto info = std::make_shared<MissionEntry>();
        info->ID = row->id;
        info->Name = MissionText(row->mission_title);
        info->Explanation = MissionText(row->mission_explain);
        info->StageID = row->mission_stage_id;
        info->Trophy = row->trophy;
        info->RewardCurrencyID = row->reward_type;
        info->RewardID = row->reward_id;
        info->RewardCount = row->reward_count;
        info->UserData = user;
        FillProgress(*info, *row, *stage, *user);
        entries.push_back(std::move(info));
        // The list ends with the first mission of a stage never cleared.
        if (stage->PlayCount() == 0)
            break;
    }
    // Puts the highest ids on top. It has to wait until the loop is done, because the loop's early
    // stop depends on table order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->ID > b->ID; });
    return entries;
}

void UIAchievementMission_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Achievement_Click_Tap);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
    AddListener(MessageID::Response_Net_Packet);
}

void UIAchievementMission_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Achievement_Click_Tap:
        // The tap message is sent for the window's other tabs too; this list reacts to its own.
        if (const auto* tap = data.As<UIAchievementTap>(); tap != nullptr && *tap == UIAchievementTap::Tap1_Mission)
            Rebuild();
        break;
    // Entries store their title and explanation as finished text, so a new language needs new
    // entries.
    case MessageID::Event_TextManager_ChangedLanguage: Rebuild(); break;
    case MessageID::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>(); packet && IsStageMissionClaim(packet->PacketID))
            UpdateInPlace();
        break;
    default: break;
    }
}

void UIAchievementMission_List::Rebuild()
{
    _missionInfos = BuildEntries(MissionUser(*this, _userData));
    Reset();
    Set(UIAchievementTabList::SlotStart_X, UIAchievementTabList::SlotStart_Y, UIAchievementTabList::SlotSpace_X,
        UIAchievementTabList::SlotSpace_Y, UIAchievementTabList::ListLine,
        DataList(_missionInfos.begin(), _missionInfos.end()));
}

// Entries are neither added, removed nor reordered here; a mission that has newly become available
// appears with the next `Rebuild`.
void UIAchievementMission_List::UpdateInPlace()
{
    const auto user = MissionUser(*this, _userData);
    for (const auto& info : _missionInfos)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Mission>(info->ID);
        const auto stage = user && row ? user->GetStageData(row->mission_stage_id) : nullptr;
        // An entry whose row or stage can't be found keeps the progress it had.
        if (stage)
            FillProgress(*info, *row, *stage, *user);
    }
    // Called after the loop, so the list refreshes once with the new values.
    UpdateInfos();
}
