// The stage, tower and world cases of the user-state controller: stage progress, the battle
// hand-off of the stage and tower starts, the battle results, the sweep, world searches and
// buildings.

#include <memory>
#include <string>
#include <type_traits>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Type_Achievement.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_BuildingReward.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerOpen.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

// Forwards the achievement's number to the controller. Callers that omit value send 0, while
// others pass a qualifier, such as the cleared stage's id or the new account level.
void Count(UserController& controller, Type_Achievement type, int32_t value = 0)
{
    controller.UpdateLocalAchievement(static_cast<int32_t>(type), value);
}

// Looks up the stage's row, which can come back empty. Callers test it before reading a column and
// hand row.get() to the analytics as it is.
std::shared_ptr<const Table_Stage> StageRow(int32_t stageId)
{
    return Table_Manager::Instance().GetData<Table_Stage>(stageId);
}

// The counters a stage clear raises, by the stage's kind; astron stages by their id band.
void CountStageClear(UserController& controller, const Table_Stage& row)
{
    // Kinds 1 to 4 raise two counters: AdventureProgress goes out with the default 0,
    // StageClearCheck carries the row id so that the clear can be told apart by stage. A kind
    // outside 1 to 4 and 6 raises nothing.
    if (row.stage_type >= 1 && row.stage_type <= 4)
    {
        Count(controller, Type_Achievement::AdventureProgress);
        Count(controller, Type_Achievement::StageClearCheck, row.id);
    }
    else if (row.stage_type == 6)
    {
        // The bands are tested from the highest start down, because each test has only a lower
        // bound. Id 30005 fails the first and stops at AstronTreasureClear; in the reverse order
        // it would already match 20001 and count as a mine.
        if (row.id >= 40001)
            Count(controller, Type_Achievement::AstronHealthClear);
        else if (row.id >= 30001)
            Count(controller, Type_Achievement::AstronTreasureClear);
        else if (row.id >= 20001)
            Count(controller, Type_Achievement::AstronMineClear);
        // Raised for every stage of kind 6 on top of its band's counter: id 40003 raises
        // AstronHealthClear and AstronClear, an id below 20001 raises AstronClear alone.
        Count(controller, Type_Achievement::AstronClear);
    }
}

// Remembers the stage being entered in the UI hand-over store. Both starts write it before the
// battle is handed over, so a start that cannot enter its battle has to take it out again.
void SetLog(int32_t stageId)
{
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Log_StageInfo, stageId);
}

// Called on a stage clear, on every applied tower result and on a battle that could not start. A
// lost stage battle does not reach it, so its entry stays in the store.
void RemoveLog()
{
    UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::Log_StageInfo);
}

} // namespace

// Captures the account and heroine levels as they stand before a battle result is applied. It
// reads the live model, so callers must run it ahead of SetLevel, SetExp and the rewards, or the
// old values are lost.
void UserController::SendPreBattleInfo(const std::vector<Network::HeroInfo>& updatedHeroes)
{
    auto info = std::make_shared<Msg_BattleResultPreInfos>();
    info->UserLevel = static_cast<float>(_userData->Level());
    info->UserExpRate = _userData->ExpRate();
    // Only the ids are taken from the reply; level and experience come from the model. A heroine
    // the model does not hold is left out of the snapshot.
    for (const auto& hero : updatedHeroes)
        if (auto valkyrie = _userData->GetValkyrie(hero.hero_id))
            info->ValkyrieInfos.push_back({valkyrie, valkyrie->Level, valkyrie->ExpRate()});
    // Sent immediately, not posted, so that listeners get the old values before the caller goes on
    // to overwrite the model.
    SendMessageImmediate(MessageID::Event_Battle_ResultPreInfo, info);
}

// Wraps the battle data in a delivery message that is to be passed on as Call_Battle_LoadingStart
// after the scene has loaded. The delivery is posted ahead of the load request, and that order
// must stay.
void UserController::LoadBattle(engine::Payload ready, SceneName scene)
{
    SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_Battle_LoadingStart, std::move(ready)));
    SendMessage(MessageID::Call_Scene_Load, scene);
}

// Returns true only when the battle was handed over, so the caller knows whether to report a start
// and whether the team pointer can be used. The argument what serves only as the prefix of the
// error log line.
bool UserController::StartStageBattle(const std::shared_ptr<Data_Team_Valkyrie>& team,
                                      const std::shared_ptr<Data_Stage>& stage, std::string_view what)
{
    if (!team || !stage)
    {
        // A battle without its team or stage would start empty: the reply's model changes stay,
        // the battle is not entered and the player is told.
        RemoveLog();
        // The team decides the wording: with both the team and the stage missing, the line names
        // the team.
        LogManager::LogError(std::string(what) + (team ? " StageData:NULL" : " TeamData:NULL"));
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = TextManager::Instance().GetText("ui_game_error");
        popup->CallBack = [](bool, int32_t) {};
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, popup);
        return false;
    }
    // The team is made ready before the battle message shares it. StageStart reads its Power()
    // only after this function has returned, so that figure is taken from the readied team.
    team->PlayReady();
    auto ready = std::make_shared<Msg_BattleStageReady>();
    ready->AllyTeamData = team;
    ready->StageData = stage;
    ready->UserData = _userData;
    LoadBattle(ready, TutorialDataManager::Instance().IsTutorialPlay ? SceneName::BattleTutorialScene
                                                                     : SceneName::BattleStageScene);
    return true;
}

// Shared by the fought battle and the sweep, whose replies carry the same members. The packet type
// picks the analytics call and the rule for a clear at compile time. An empty reply leaves the
// model untouched.
template <class Packet, class Reply>
void UserController::ApplyStageResult(const Packet& packet, const std::shared_ptr<Reply>& reply)
{
    if (!reply)
        return;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    // The copy must be taken before the first setter: the end-of-stage analytics receive both the
    // updated user and this earlier state.
    const auto before = user.Copy();
    SendPreBattleInfo(reply->updated_heroes);
    user.SetLevel(reply->level);
    user.SetExp(reply->exp);
    user.SetHeartMax(reply->max_heart);
    user.SetAstronTicket(reply->astron_pass);
    user.SetAstronProgress(reply->astron_progress);
    user.SetEventPoint(reply->point);
    user.SetEventDailyPoint(reply->daily_point);
    user.SetDailyPlayGuildStage(reply->daily_play_guild_stage);
    user.SetDailyPlayEventStage(reply->daily_play_event_stage);
    user.SetValkyrieProductionInfos(reply->research_heroes);
    SetReward(*reply);
    user.SetFormationInfos(reply->formations);
    // A reply without a stage gives id 0. The stage state is then left alone, and the row lookup
    // runs with 0.
    const int32_t stageId = reply->stage ? reply->stage->stage_id : 0;
    if (reply->stage)
        user.SetStageState(stageId, reply->stage->victory);
    const auto row = StageRow(stageId);
    // A sweep is always a clear; a fought battle only with at least one star.
    bool cleared = true;
    // The branch not chosen is discarded when the template is instantiated, so the sweep's request
    // does not need a star member for this to compile.
    if constexpr (std::is_same_v<Packet, Network::Packet_StageQuick>)
        analytics.SetEndStage_Quick(row.get(), packet, user, *before);
    else
    {
        analytics.SetEndStage(row.get(), packet, user, *before);
        const auto request = packet.RequestData();
        // A missing request or an absent star counts as no clear: star 0 or empty gives false,
        // star 1 gives true.
        cleared = request && request->star.value_or(0) >= 1;
    }
    // The row is tested too because CountStageClear dereferences it. A lost battle skips both the
    // counters and the removal of the stored stage.
    if (cleared && row)
    {
        CountStageClear(*this, *row);
        RemoveLog();
    }
    // Runs after SetLevel, so user.Level() is already the level reached: going from 9 to 10 sends
    // 10.
    if (reply->stage_result && reply->stage_result->is_level_up)
        Count(*this, Type_Achievement::AccountLevel, user.Level());
    // PlayReady comes before Power() is read for the progression event. Without a last played team
    // the event is still sent, with power 0.
    const auto team = user.LastPlayedTeam();
    if (team)
        team->PlayReady();
    analytics.ProgressionEvent_Stage(cleared ? GA::ProgressionStatus::Complete : GA::ProgressionStatus::Fail,
                                     row.get(), team ? team->Power() : 0);
}

// Routes a stage, tower or world reply to the code that applies it. Each case returns on its own,
// and a packet id not listed here changes nothing.
void UserController::ApplyStagePacket(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::StageStart:
    {
        const auto* start = dynamic_cast<const Network::Packet_StageStart*>(&packet);
        const auto reply = ReplyOf<Network::Packet_StageStart>(packet);
        if (!reply || !reply->stage)
            return;
        // Taken before the hearts are set, so the start analytics see the account as it was before
        // the reply.
        const auto before = _userData->Copy();
        const Network::StageInfo& stageInfo = *reply->stage;
        user.SetHeartInfo(reply->heart, reply->heart_next_regen_seconds);
        user.SetLastPlayedTeamIndex(reply->team_index);
        user.SetStageState(stageInfo.stage_id, stageInfo.victory);
        SetLog(stageInfo.stage_id);
        const auto row = StageRow(stageInfo.stage_id);
        // A world id below 1 does not overwrite the saved last played world.
        if (row && row->world_id >= 1)
            SaveManager::SetInt(SaveManager::Key::LastPlayedWorldID, row->world_id);
        analytics.SetStartStage(*start, *before);
        const auto team = user.GetTeamByIndex(reply->team_index);
        // Looked up after SetStageState has run. If the model still has no entry, one is built
        // from the reply's id, token and victory value, so the battle does not fail for want of a
        // stage.
        auto stage = user.GetStageData(stageInfo.stage_id);
        if (!stage)
            stage = std::make_shared<Data_Stage>(stageInfo.stage_id, stageInfo.token, stageInfo.victory);
        // The start is reported only for a battle that was really entered. A true result also
        // guarantees that team is set, which the Power() call relies on.
        if (StartStageBattle(team, stage, "StageStart"))
            analytics.ProgressionEvent_Stage(GA::ProgressionStatus::Start, row.get(), team->Power());
        return;
    }
    case PacketID::TowerStage:
    {
        // No reply body is read here: the team index comes from the request that was sent, the
        // stage id from the packet itself.
        const auto* tower = dynamic_cast<const Network::Packet_TowerStage*>(&packet);
        if (!tower)
            return;
        const auto request = tower->RequestData();
        // Without a request the first index, 0, is used.
        const int32_t teamIndex = request ? request->team_index : 0;
        user.SetLastPlayedTeamIndex(teamIndex);
        SetLog(tower->TowerStageId);
        StartStageBattle(user.GetTeamByIndex(teamIndex), user.GetTowerStageData(tower->TowerStageId), "TowerStage");
        return;
    }
    case PacketID::StageComplete:
        if (const auto* complete = dynamic_cast<const Network::Packet_StageComplete*>(&packet))
            ApplyStageResult(*complete, complete->ResponseData());
        return;
    case PacketID::StageQuick:
        if (const auto* sweep = dynamic_cast<const Network::Packet_StageQuick*>(&packet))
            ApplyStageResult(*sweep, sweep->ResponseData());
        return;
    case PacketID::TowerStageComplete:
        if (auto reply = ReplyOf<Network::Packet_TowerStageComplete>(packet))
        {
            const auto request = dynamic_cast<const Network::Packet_TowerStageComplete&>(packet).RequestData();
            // As with the stage results, the snapshot has to go out before SetLevel and SetExp
            // replace the old values.
            SendPreBattleInfo(reply->updated_heroes);
            user.SetLevel(reply->level);
            user.SetExp(reply->exp);
            user.SetHeartMax(reply->max_heart);
            user.SetEventPoint(reply->point);
            user.SetValkyrieProductionInfos(reply->research_heroes);
            // Each entry's id and level are optional and fall back to 0.
            for (const auto& level : reply->tower_levels)
                user.SetTowerLevels(level.tower_id.value_or(0), level.level.value_or(0));
            SetReward(*reply);
            user.SetFormationInfos(reply->formations);
            if (request && request->star.value_or(0) >= 1)
                Count(*this, Type_Achievement::NewTowerClear);
            // Dropped after a win and a loss alike, unlike a stage battle, where only a clear
            // removes it.
            RemoveLog();
            if (reply->tower_result && reply->tower_result->is_level_up)
                Count(*this, Type_Achievement::AccountLevel, user.Level());
        }
        return;
    case PacketID::WorldSearchStart:
        if (auto reply = ReplyOf<Network::Packet_WorldSearchStart>(packet))
        {
            if (reply->world)
                user.SetWorldInfo(*reply->world);
            user.SetActivityInfo(reply->activity);
        }
        return;
    case PacketID::WorldSearchComplete:
        if (auto reply = ReplyOf<Network::Packet_WorldSearchComplete>(packet))
        {
            user.SetDiamond(reply->cash);
            user.SetPDiamond(reply->pcash);
            if (reply->world)
                user.SetWorldInfo(*reply->world);
            // Entries beyond the model's buildings are ignored by the model.
            for (size_t i = 0; i < reply->buildings.size(); ++i)
                user.SetBuilding(static_cast<int32_t>(i), reply->buildings[i].level, reply->buildings[i].exp);
            SetReward(*reply);
            Count(*this, Type_Achievement::WorldSearch);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::LocalSearch);
        }
        return;
    case PacketID::WorldReward:
        if (auto reply = ReplyOf<Network::Packet_WorldReward>(packet))
        {
            if (reply->world)
                user.SetWorldInfo(*reply->world);
            SetReward(*reply);
        }
        return;
    case PacketID::StageFree:
        if (auto reply = ReplyOf<Network::Packet_StageFree>(packet))
        {
            // The heart counter may be absent from the model; the reward below is applied either
            // way.
            if (const auto& adsHeart = user.AdsHeart())
            {
                adsHeart->SetValue(reply->ads_heart);
                adsHeart->SetRemainingTime(reply->ads_heart_next_regen_seconds);
            }
            SetReward(*reply);
        }
        return;
    case PacketID::TowerOpen:
        if (auto reply = ReplyOf<Network::Packet_TowerOpen>(packet))
        {
            user.SetPDiamond(reply->pcash);
            for (int32_t id : reply->tower_unlocked_ids)
                user.SetTowerUnlock(id);
        }
        return;
    case PacketID::BuildingReward:
        if (auto reply = ReplyOf<Network::Packet_BuildingReward>(packet))
        {
            user.SetActivityInfo(reply->activity);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::LocalBuilding);
            static constexpr GA::Event2 Buildings[] = {GA::Event2::Treasure, GA::Event2::Remains, GA::Event2::Hangar,
                                                       GA::Event2::Spring};
            // BuildingIndex picks the event by position, so the array's order matters: 0 reports
            // Treasure, 2 reports Hangar. The range test keeps an index such as -1 or 4 from
            // reading outside the array, and then no event is sent.
            if (analytics.BuildingIndex >= 0 && analytics.BuildingIndex < 4)
                analytics.DesignEvent(GA::Event1::SearchReward, Buildings[analytics.BuildingIndex], "On");
        }
        return;
    case PacketID::BuildingsFree:
        if (auto reply = ReplyOf<Network::Packet_BuildingsFree>(packet))
        {
            user.SetAdsRewardIDs(reply->ads_reward_ids);
            SetReward(*reply);
        }
        return;
    default:
        return;
    }
}
