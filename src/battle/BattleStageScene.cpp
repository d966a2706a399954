/*
 * Runs a battle scene from its start to the return to the lobby, driven by messages that OnMessage
 * hands to one handler per concern. The ready message fixes the stage and starts the play clock;
 * the decided result stops the clock and opens a result screen or the story route. Server replies
 * are then turned into one reward summary, which PostNetInfo completes with the state the earlier
 * handlers stored. Restart takes two steps, a request for the event list and its reply, while next
 * stage and exit write to the shared UIStateInfoManager store before asking for the lobby scene.
 */
#include "battle/BattleStageScene.h"

#include <vector>

#include "battle/BattleStoryViewer.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "core/ClampedSum.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/ID_Item.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "tables/Table_Story_low.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;

namespace
{

UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

/// Adds each reward of an amount above 0, summing those of one type and id into one line.
void MergeRewards(Msg_BattleResultNetInfo& info, const std::vector<Network::RewardInfo>& rewards)
{
    // Lines already in the list are matched too, so a second call adds to the first. Amounts 5, 0
    // and 3 of one type and id give a single line of 8: the 5 opens the line, the 0 is skipped and
    // the 3 is added to it.
    for (const Network::RewardInfo& reward : rewards)
    {
        if (reward.amount <= 0)
            continue;
        bool merged = false;
        for (Msg_BattleResultNetInfo::ItemReward& line : info.ItemRewardList)
            if (line.ItemType == reward.type && line.ItemID == reward.id)
            {
                ClampedAdd(line.ItemAmount, reward.amount);
                merged = true;
                break;
            }
        if (!merged)
        {
            Msg_BattleResultNetInfo::ItemReward line;
            line.ItemType = reward.type;
            line.ItemID = reward.id;
            line.ItemAmount = reward.amount;
            info.ItemRewardList.push_back(line);
        }
    }
}

} // namespace

void BattleStageScene::FillStageResult(Msg_BattleResultNetInfo& info, const Network::StageResult& result)
{
    // AcquiredGold already contains the extra gold and AddGold repeats that part alone, so the two
    // must not be summed: gold 100 with 20 extra gives 120 and 20. The hero experience is summed
    // the same way, but its extra part gets no field of its own.
    info.AcquiredGold = ClampedSum(result.gold, result.extra_gold);
    info.AddGold = result.extra_gold;
    info.AcquiredUserExp = result.user_exp;
    info.AcquiredValkyrieExp = ClampedSum(result.hero_exp, result.extra_hero_exp);
    info.IsAccountLevelUp = result.is_level_up;
    MergeRewards(info, result.rewards);
}

std::optional<Type_Battle> BattleStageScene::BattleTypeOf(const Data_Stage& stage)
{
    switch (stage.StageType)
    {
    case Type_Stage::GuildRequest: return Type_Battle::GuildRequest;
    case Type_Stage::Astron:
        // The id thresholds are tested from the highest down, because a high id passes the lower
        // tests too: 30500 fails the first, passes the second and is a Treasure battle. An id
        // below 20001 has no battle type.
        if (stage.StageID >= 40001)
            return Type_Battle::Fountain;
        if (stage.StageID >= 30001)
            return Type_Battle::Treasure;
        if (stage.StageID >= 20001)
            return Type_Battle::Ether;
        return std::nullopt;
    case Type_Stage::Tower: return Type_Battle::Tower;
    case Type_Stage::GuildRaid: return Type_Battle::GuildRaid;
    case Type_Stage::StoryStage: return Type_Battle::StoryBattle;
    default: return Type_Battle::Stage;
    }
}

void BattleStageScene::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Audio_StopBGM);
    _playSecond = 0.0f;
    HandOverSceneStart();
}

void BattleStageScene::HandOverSceneStart()
{
    Store().SetInfo(Key::ForceDay, engine::Payload(true));
    // Only a list with at least one request sets the auto-play key. A missing or empty list leaves
    // the key as it was; it isn't set to false.
    if (const auto requests = Store().GetInfo(Key::StageRequests).As<std::vector<int32_t>>();
        requests && !requests->empty())
        Store().SetInfo(Key::StageAutoNextPlay, engine::Payload(true));
}

void BattleStageScene::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // These ids mirror the cases in OnMessage; a new case there needs its id here as well.
    for (ID id : {ID::Event_Info_UserData, ID::Call_StoryBattle_LoadingStart, ID::Call_Battle_Stage_Ready,
                  ID::Call_Battle_LoadingEnd, ID::Call_Battle_BossBGMPlay, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure, ID::Response_Net_Packet,
                  ID::Call_Battle_GameResult_GuildRaidFailure, ID::Call_Battle_Restart, ID::Response_GameEvent_List,
                  ID::Call_Battle_NextStage, ID::Event_Battle_Click_Exit})
        AddListener(id);
}

void BattleStageScene::Update()
{
    MessageListener::Update();
    CountPlayTime(_playSecond, _playTime, _checkPlayTime);
}

void BattleStageScene::CountPlayTime(float& playSecond, int32_t& playTime, bool counting)
{
    // Time accumulates even while counting is off, so OnReady clears it to keep loading time out
    // of the first second. A tick needs more than 1.0 and restarts from zero: at 0.9, a frame of
    // 0.2 raises playTime by one.
    playSecond += engine::Time::DeltaTime();
    if (playSecond > 1.0f && counting)
    {
        ++playTime;
        playSecond = 0.0f;
    }
}

void BattleStageScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Info_UserData:
        if (auto user = data.As<Data_User>())
        {
            // The copy has to be taken before the move, which leaves `user` empty. PostNetInfo
            // later sends both, the copy as the saved data and the received object as the current
            // data.
            _savedData = user->Copy();
            _userData = std::move(user);
        }
        break;
    // Whether this pointer is set decides in OnResult between the story ending and the result
    // screen.
    case ID::Call_StoryBattle_LoadingStart: _storyTableData = data.As<const Table_Story_low>(); break;
    case ID::Call_Battle_Stage_Ready: OnReady(data); break;
    case ID::Call_Battle_LoadingEnd:
        // The built-in resources are loaded on demand and released with their holders, so
        // there is nothing to unload here.
        break;
    case ID::Call_Battle_BossBGMPlay:
        if (_battleReadyMsg && _battleReadyMsg->StageData)
        {
            const Type_Stage type = _battleReadyMsg->StageData->StageType;
            const bool area = type == Type_Stage::Beginner || type == Type_Stage::Expert ||
                              type == Type_Stage::Veteran || type == Type_Stage::GuildRequest ||
                              type == Type_Stage::StoryStage;
            SendMessage(ID::Call_Audio_PlayBGM,
                        engine::Payload(area ? Audio::bgm_battle_area_boss : Audio::bgm_battle_illusion_tower_base));
        }
        break;
    case ID::Event_Battle_GameResult_Success: OnResult(true); break;
    case ID::Event_Battle_GameResult_Failure: OnResult(false); break;
    case ID::Response_Net_Packet:
        // OnPacket reads the packet id without a null check, so a payload that yields no packet
        // has to stop here.
        if (const auto packet = data.As<Network::Packet_Base>())
            OnPacket(packet);
        break;
    case ID::Call_Battle_GameResult_GuildRaidFailure:
    {
        // This failure is reported without a server reply: the summary goes out with no rewards
        // and with success forced to false, whatever an earlier result stored.
        auto info = std::make_shared<Msg_BattleResultNetInfo>();
        _resultSuccess = false;
        PostNetInfo(std::move(info));
        break;
    }
    case ID::Call_Battle_Restart: OnRestart(); break;
    case ID::Response_GameEvent_List: OnEventList(data); break;
    case ID::Call_Battle_NextStage: OnNextStage(); break;
    case ID::Event_Battle_Click_Exit: OnExit(); break;
    default: break;
    }
}

void BattleStageScene::OnReady(const engine::Payload& data)
{
    auto ready = data.As<Msg_BattleStageReady>();
    if (!ready)
        return;
    _checkPlayTime = true;
    // The count starts at 1, so a battle that ends before the first tick still reports one second.
    _playTime = 1;
    _playSecond = 0.0f;
    // The message is kept even when it carries no stage, which is why the other handlers test
    // StageData as well as the message itself.
    _battleReadyMsg = std::move(ready);
    const std::shared_ptr<Data_Stage>& stage = _battleReadyMsg->StageData;
    if (!stage)
        return;
    Store().SetInfo(Key::StageType, engine::Payload(stage->StageType));
}

void BattleStageScene::OnResult(bool win)
{
    // The first result wins: a later success or failure message changes neither the screen nor the
    // stored outcome.
    if (_result)
        return;
    if (!win)
        LogManager::Log("Event_Battle_GameResult_Failure");
    _result = true;
    if (_storyTableData)
    {
        TimeManager::SetOrigin();
        // Click_Exit comes back to this scene and ends in OnExit. The viewer plays only after a
        // win whose story row names a second file; a loss or an empty name leaves directly.
        if (!win || _storyTableData->story_file_name_2.empty())
            SendMessage(ID::Event_Battle_Click_Exit);
        else
            PlayBattleStoryViewer(*this, _storyTableData->story_file_name_2);
    }
    else
    {
        TimeManager::SetOrigin();
        TimeManager::Pause();
        SendMessageImmediate(ID::Call_Audio_StopBGM);
        SendMessageImmediate(ID::Call_Audio_StopAllFx);
        SendMessage(ID::Call_UI_Push, engine::Payload(win ? "UIBattleResult_Success" : "UIBattleResult_Failure"));
        auto info = std::make_shared<Msg_BattleResultInfo>();
        info->UserData = _userData;
        info->StageData = _battleReadyMsg ? _battleReadyMsg->StageData : nullptr;
        info->PlaySecond = _playTime;
        info->BattleTeam = _battleReadyMsg ? _battleReadyMsg->AllyTeamData : nullptr;
        info->Win = win;
        // The result info is wrapped in a delivery message together with its own id, and is sent
        // after the push of the screen it is meant for.
        SendMessage(ID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Battle_GameResult_Info,
                                                                       engine::Payload(info))));
    }
    // With the clock stopped, _playTime keeps its final value for the summary that PostNetInfo
    // sends later.
    _checkPlayTime = false;
    _resultSuccess = win;
    if (win)
    {
        // A win first drops the flag of an earlier battle and sets it again only for a story
        // stage. A loss leaves the stored flag untouched.
        Store().Remove(Key::Battle_StoryLowTableResult);
        if (_battleReadyMsg && _battleReadyMsg->StageData &&
            _battleReadyMsg->StageData->StageType == Type_Stage::StoryStage)
            Store().SetInfo(Key::Battle_StoryLowTableResult, engine::Payload(true));
    }
}

void BattleStageScene::OnPacket(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // The summary is posted only when a case reaches its break. Other packet ids, and replies
    // without the expected type or data, return early and send nothing.
    auto info = std::make_shared<Msg_BattleResultNetInfo>();
    switch (packet->PacketID)
    {
    case Network::PacketID::StageComplete:
    {
        const auto reply = std::dynamic_pointer_cast<Network::Packet_StageComplete>(packet);
        const auto response = reply ? reply->ResponseData() : nullptr;
        if (!response || !response->stage_result)
            return;
        FillStageResult(*info, *response->stage_result);
        break;
    }
    case Network::PacketID::TowerStageComplete:
    {
        const auto reply = std::dynamic_pointer_cast<Network::Packet_TowerStageComplete>(packet);
        const auto response = reply ? reply->ResponseData() : nullptr;
        if (!response)
            return;
        // Unlike the plain stage reply, a tower reply without a result block is still posted, with
        // its rewards alone.
        if (const auto& result = response->tower_result)
        {
            info->AcquiredUserExp = result->user_exp;
            info->AcquiredValkyrieExp = ClampedSum(result->hero_exp, result->extra_hero_exp);
            info->IsAccountLevelUp = result->is_level_up;
        }
        MergeRewards(*info, response->rewards);
        break;
    }
    case Network::PacketID::GuildRaidStagecomplete:
    {
        const auto reply = std::dynamic_pointer_cast<Network::Packet_GuildRaidStagecomplete>(packet);
        const auto response = reply ? reply->ResponseData() : nullptr;
        if (!response)
            return;
        MergeRewards(*info, response->rewards);
        break;
    }
    default: return;
    }
    PostNetInfo(std::move(info));
}

// Adds the scene's state as it stands at the time of the call, so _resultSuccess must be set
// before this runs. `info` must not be null.
void BattleStageScene::PostNetInfo(std::shared_ptr<Msg_BattleResultNetInfo> info)
{
    info->ResultSuccess = _resultSuccess;
    info->BattleReadyMsg = _battleReadyMsg;
    info->CurrentUserData = _userData;
    info->SavedUserData = _savedData;
    info->PlayTime = _playTime;
    SendMessage(ID::Event_Battle_GameResult_NetInfo, engine::Payload(std::move(info)));
}

void BattleStageScene::OnRestart()
{
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    // The flag marks the next event list as the answer to this restart; OnEventList ignores lists
    // that arrive while it is unset.
    _restart = true;
    SendMessage(ID::Request_GameEvent_List);
}

void BattleStageScene::OnEventList(const engine::Payload& data)
{
    if (!_restart || !_userData || !_battleReadyMsg || !_battleReadyMsg->StageData)
        return;
    const std::shared_ptr<Data_Stage>& stage = _battleReadyMsg->StageData;
    static const std::vector<EventController::GameEventInfo> noEvents;
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    // A missing event list counts as no events, so the cost is still calculated.
    const int32_t cost = GameUtil_Rules::CalculateStageEnergy(*_userData, stage.get(), events ? *events : noEvents);
    const int32_t teamIndex = _battleReadyMsg->AllyTeamData ? _battleReadyMsg->AllyTeamData->Index : 0;
    // A failed check also opens the lack-of-heart dialog, so call it only where the start is
    // really being attempted. Missing heart data counts as 0: with a cost of 5 the check fails,
    // with a cost of 0 it passes.
    const auto enoughStamina = [&] {
        const int32_t heart = _userData->Heart() ? _userData->Heart()->Value() : 0;
        if (heart >= cost)
            return true;
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackHeart);
        return false;
    };
    std::shared_ptr<Network::Packet_Base> start;
    if (stage->StageType == Type_Stage::Tower)
    {
        if (!enoughStamina())
            return;
        auto tower = std::make_shared<Network::Packet_TowerStage>(stage->StageID);
        tower->RequestData()->team_index = teamIndex;
        start = std::move(tower);
    }
    else
    {
        // Tickets are tested before stamina, so a player short of both gets only the ticket
        // response: a toast without a charge item, the popup with at least one.
        if (stage->StageType == Type_Stage::Astron && _userData->AstronTicket() < 1)
        {
            if (_userData->GetItemCount(ID_Item::Astron_TicketCharge) < 1)
                SendMessageImmediate(ID::Call_Popup_ShowToast,
                                     engine::Payload(TextManager::Instance().GetText("ui_astron_cantenter")));
            else
                SendMessage(ID::Call_UI_Push_Popup, engine::Payload("UIAstrone_Dungeon_PopUp"));
            return;
        }
        if (!enoughStamina())
            return;
        auto stageStart = std::make_shared<Network::Packet_StageStart>(stage->StageID);
        stageStart->RequestData()->team_index = teamIndex;
        start = std::move(stageStart);
    }
    // The start goes once: the result screens ask for the event list too, and every later
    // reply would otherwise start (and pay for) the battle again.
    _restart = false;
    SendMessage(ID::Request_Net_Packet, engine::Payload(start));
}

void BattleStageScene::OnNextStage()
{
    std::shared_ptr<Data_Stage> next =
        _userData && _battleReadyMsg ? GameUtil_Rules::GetNextStageData(*_userData, _battleReadyMsg->StageData) : nullptr;
    if (!next)
    {
        // With no next stage the scene stays open, so input is unlocked here instead of leaving
        // for the lobby.
        SendMessageImmediate(ID::Call_InputEvent_Unlock);
        return;
    }
    if (next->StageType == Type_Stage::StoryStage)
    {
        // A story stage takes the story route, which hands over the current story row; the `next`
        // stage itself is not stored.
        LeaveToLobby(true);
        return;
    }
    HandOverStage(next);
    LeaveToLobby(false);
}

void BattleStageScene::OnExit()
{
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    const std::shared_ptr<Data_Stage> stage = _battleReadyMsg ? _battleReadyMsg->StageData : nullptr;
    // The stage just played is handed back to the lobby. A story stage, or no stage at all, takes
    // the story route, which needs no stage data.
    if (stage && stage->StageType != Type_Stage::StoryStage)
    {
        HandOverStage(stage);
        LeaveToLobby(false);
    }
    else
    {
        LeaveToLobby(true);
    }
}

void BattleStageScene::HandOverStage(const std::shared_ptr<Data_Stage>& stage)
{
    Store().SetInfo(Key::Battle_StageInfo, engine::Payload(stage));
    // `stage` must not be null, as it is dereferenced here. When the stage has no battle type, the
    // type already in the store stays.
    if (const std::optional<Type_Battle> type = BattleTypeOf(*stage))
        Store().SetInfo(Key::Battle_Type, engine::Payload(*type));
}

void BattleStageScene::LeaveToLobby(bool story)
{
    if (story)
    {
        // The store is written before the scene load is requested, so the values are in place for
        // the lobby. The auto-play result keys are dropped on both routes.
        Store().SetInfo(Key::Battle_Type, engine::Payload(Type_Battle::StoryBattle));
        Store().SetInfo(Key::Battle_StoryLowTableData, engine::Payload(_storyTableData));
    }
    Store().Remove(Key::StageAutoNextPlayReward);
    Store().Remove(Key::StageAutoNextPlayRewardShow);
    Store().Remove(Key::StageAutoNextPlayLevelUp);
    SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::LobbyScene));
}
