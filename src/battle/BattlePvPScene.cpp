/*
 * Drives an arena battle from the ready record to a result window by reacting to messages. A
 * result stops the clock and, in 1v1, opens the window directly. In 3v3 it first writes the round
 * into the hand-over store and asks for statistics, and the answer decides between the next round
 * and the end of the match. Since a round runs in a fresh scene, the round index, win flags,
 * summed time and statistics list live in the store, while the members describe the current round.
 * The ready record must arrive before a result, because it selects the path.
 */
#include "battle/BattlePvPScene.h"

#include <vector>

#include "battle/BattleStatisticsController.h"
#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Type_Stage.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;
using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

namespace
{

UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

// A key that was never set reads as 0, so the first round needs no stored index and the time sum
// starts from nothing.
int32_t StoredInt(Key key)
{
    return Store().GetInfo(key).ValueOr<int32_t>(0);
}

// Indexed by the zero-based round, so the order matters and the length must stay equal to
// RoundCount, which is the bound Check3vs3Result tests before indexing.
constexpr Key RoundResultKeys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3};

// Gives null for an index outside the list, for example 3 in a list of three, so callers test the
// pointer instead of the range.
template <typename T> std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

// Fills in the heroine's identity and leaves the rest at its defaults, which is how a round nobody
// played shows zero values.
Msg_BattleStaistics::MemberInfo EmptyMember(const std::shared_ptr<Data_Character_Valkyrie>& heroine)
{
    Msg_BattleStaistics::MemberInfo member;
    member.Info = BattleStatisticsController::IDInfoOf(heroine);
    return member;
}

} // namespace

// The audio reset and the input lock are handled inside this call; the request to stop the music
// is posted and handled later.
void BattlePvPScene::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Audio_StopBGM);
}

// A message needs both an entry here and a case in OnMessage to have an effect.
void BattlePvPScene::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Info_UserData, ID::Event_Battle_Encounter,
                  ID::Event_Battle_Click_Exit, ID::Event_PvPBattle_LoadingReady, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure, ID::Response_BattleStaistics_Info})
        AddListener(id);
}

void BattlePvPScene::Update()
{
    MessageListener::Update();
    if (!_checkPlayTime)
        return;
    // At most one second is counted per update, and the part beyond it is dropped at the reset.
    // With 60 frames a second, 210 frames give 3.
    _playSecond += engine::Time::DeltaTime();
    if (_playSecond > 1.0f)
    {
        ++_playTime;
        SendMessage(ID::Event_PvPBattle_UpdatePlayTime, engine::Payload(_playTime));
        _playSecond = 0.0f;
    }
}

void BattlePvPScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready: OnReady(data); break;
    case ID::Event_Info_UserData:
        // A payload of another type leaves the user data already held in place.
        if (auto user = data.As<Data_User>())
            _currentData = std::move(user);
        break;
    case ID::Event_Battle_Encounter:
        // An encounter that arrives after the result must not start the clock again.
        if (!_result)
            _checkPlayTime = true;
        break;
    case ID::Event_Battle_Click_Exit:
        // Leaving is handled as a defeat. The flag is set before the failure is posted, so it is
        // already there when the statistics answer chooses between the next round and the end.
        _forceEnd = true;
        SendMessage(ID::Event_Battle_GameResult_Failure);
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // Once the final result is showing, a late answer from the loading popup must not pop the
        // scene.
        if (_pvp3vs3 && !_result3vs3)
        {
            SendMessage(ID::Call_Scene_Pop);
            // The same ready record serves the whole match; the next scene finds its teams through
            // the round index in the store.
            SendMessage(ID::Call_3vs3Info_Send, engine::Payload(_pvpReadyMsg));
        }
        break;
    case ID::Event_Battle_GameResult_Success: OnResult(true); break;
    case ID::Event_Battle_GameResult_Failure: OnResult(false); break;
    case ID::Response_BattleStaistics_Info: OnRoundStaistics(data); break;
    default: break;
    }
}

void BattlePvPScene::OnReady(const engine::Payload& data)
{
    auto ready = data.As<Msg_BattlePvPReady>();
    if (!ready)
        return;
    _pvpReadyMsg = std::move(ready);
    _pvp3vs3 = _pvpReadyMsg->PvP3vs3;
    _enemyUserID = _pvpReadyMsg->EnemyUserID;
    if (_pvp3vs3)
    {
        Store().SetInfo(Key::Battle_Type, engine::Payload(Type_Battle::PvP3vs3));
        Store().SetInfo(Key::StageType, engine::Payload(Type_Stage::Arena3vs3));
        _pvp3vs3Data = _pvpReadyMsg->PvP3vs3Data;
        _pvp3vs3EnemyData = _pvpReadyMsg->PvP3vs3EnemyData;
    }
    else
    {
        Store().SetInfo(Key::Battle_Type, engine::Payload(Type_Battle::PvP));
        Store().SetInfo(Key::StageType, engine::Payload(Type_Stage::Arena));
        _pvpData = _pvpReadyMsg->PvPData;
    }
}

void BattlePvPScene::OnResult(bool win)
{
    // A second result would advance the round index and add the play time again.
    if (_result)
        return;
    _result = true;
    // The pause comes last so that it is the state the result leaves behind.
    TimeManager::SetOrigin();
    TimeManager::Pause();
    _checkPlayTime = false;
    if (_pvp3vs3)
    {
        Check3vs3Result(win);
        return;
    }
    SendMessageImmediate(ID::Call_Audio_StopBGM);
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    SendMessage(ID::Call_UI_Push, engine::Payload(win ? "UIPvPBattleResult_Success" : "UIPvPBattleResult_Failure"));
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->EnemyUserID = _enemyUserID;
    info->PvPData = _pvpData;
    info->PlaySecond = _playTime;
    info->Win = win;
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_GameResult_Info,
                                                                   engine::Payload(std::move(info)))));
}

void BattlePvPScene::Check3vs3Result(bool win)
{
    const int32_t round = StoredInt(Key::PvP3vs3_Play);
    // An index outside 0 to 2 writes no win flag, but the round is still reported and the index
    // still advances.
    if (round >= 0 && static_cast<size_t>(round) < RoundCount)
        Store().SetInfo(RoundResultKeys[round], engine::Payload(win));
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->PvP3vs3 = true;
    info->EnemyUserID = _enemyUserID;
    info->PvPData3vs3 = _pvp3vs3Data;
    info->PvPEnemyData = _pvp3vs3EnemyData;
    info->Win = win;
    info->PlaySecond = _playTime;
    // At once: the statistics collector closes the round with it before it hears the request.
    SendMessageImmediate(ID::Event_PvPBattle_EndInfo, engine::Payload(std::move(info)));
    // Stored before the request goes out, because OnRoundStaistics reads it as the number of
    // rounds played. After round 0 it holds 1, which is also the index of the next teams.
    Store().SetInfo(Key::PvP3vs3_Play, engine::Payload(round + 1));
    // Each scene counts from 0, so the match total is built up here: three rounds of 2 seconds
    // leave 6.
    Store().SetInfo(Key::PvP3vs3_PlayTime, engine::Payload(StoredInt(Key::PvP3vs3_PlayTime) + _playTime));
    _staisticsRequested = true;
    SendMessage(ID::Request_BattleStaistics_Info);
}

void BattlePvPScene::OnRoundStaistics(const engine::Payload& data)
{
    if (!_pvp3vs3 || !_staisticsRequested)
        return;
    // Cleared at the first answer, so a repeated one cannot add a second record for the same
    // round.
    _staisticsRequested = false;
    // The store keeps the pointer, so the push below reaches the stored list without another
    // SetInfo. The first round finds no list and creates it.
    auto list = Store().GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!list)
    {
        list = std::make_shared<StaisticsList>();
        Store().SetInfo(Key::PvP3vs3_Staistics, engine::Payload(list));
    }
    if (auto record = data.As<Msg_BattleStaistics>())
        list->push_back(std::move(record));
    const int32_t played = StoredInt(Key::PvP3vs3_Play);
    // The index has already advanced, so 3 means the third round is over. Leaving ends the match
    // at any index.
    if (played > 2 || _forceEnd)
        ShowFinalResult();
    else
        AnnounceNextRound(played);
}

void BattlePvPScene::ShowFinalResult()
{
    _result3vs3 = true;
    auto list = Store().GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    // Without match data the fixed round count sets how many records the list must reach.
    const size_t teams = _pvp3vs3Data ? _pvp3vs3Data->AttackTeams.size() : RoundCount;
    if (list)
    {
        // The list's size doubles as the index of the first unplayed round. After leaving round 0
        // it holds one record, so rounds 1 and 2 are added.
        for (size_t index = list->size(); index < teams; ++index)
            list->push_back(CreateBattleStaisticsMessageData_PvP3vs3ForceEnd(_currentData, _pvp3vs3EnemyData,
                                                                             static_cast<int32_t>(index)));
        Store().SetInfo(Key::PvP3vs3_Staistics, engine::Payload(list));
    }
    const int32_t wins = GetWinCount_PvP3vs3();
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->PvP3vs3 = true;
    info->EnemyUserID = _enemyUserID;
    info->PvPData3vs3 = _pvp3vs3Data;
    info->PvPEnemyData = _pvp3vs3EnemyData;
    info->PvP3vs3WinCount = wins;
    info->PlaySecond = _playTime;
    // Two wins carry the match even if the player leaves the third round: flags true, true, false
    // still count 2.
    info->Win = wins >= 2;
    SendMessage(ID::Call_UI_Push,
                engine::Payload(info->Win ? "UIPvP3vs3BattleResult_Success" : "UIPvP3vs3BattleResult_Failure"));
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_GameResult_Info,
                                                                   engine::Payload(std::move(info)))));
}

void BattlePvPScene::AnnounceNextRound(int32_t round)
{
    auto loading = std::make_shared<Msg_PvPBattleLoading>();
    loading->PvP3vs3 = true;
    loading->UserData = _currentData;
    loading->UserGrade = _pvp3vs3Data ? _pvp3vs3Data->Grade : 0;
    loading->Ally = _pvp3vs3Data ? At(_pvp3vs3Data->AttackTeams, round) : nullptr;
    loading->EnemyUser = _pvp3vs3EnemyData;
    // The opponent's stored team is rebuilt as a Data_Team_Enemy with its own list of heroines,
    // while the player's team is shared as it is. With no team at this index, Enemy is left unset.
    if (const auto team = _pvp3vs3EnemyData ? At(_pvp3vs3EnemyData->Teams(), round) : nullptr)
        loading->Enemy = std::make_shared<Data_Team_Enemy>(
            team->LeaderID, team->FormationID, team->FormationLevel,
            std::make_shared<const Data_Team_Heroine::ValkyrieList>(team->Valkyries), team->Power);
    SendMessage(ID::Call_UI_Push, engine::Payload("UIPVP3vs3_Loading"));
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_LoadingInfo,
                                                                   engine::Payload(std::move(loading)))));
}

std::shared_ptr<Msg_BattleStaistics> BattlePvPScene::CreateBattleStaisticsMessageData_PvP3vs3ForceEnd(
    const std::shared_ptr<Data_User>& userData, const std::shared_ptr<Data_PvPEnemy>& enemyData, int32_t index)
{
    auto record = std::make_shared<Msg_BattleStaistics>();
    record->Time = 0;
    record->IsWin = false;
    // Each side is filled independently, so missing user or opponent data leaves that side at its
    // defaults and the record is still returned.
    if (userData)
    {
        record->AllyTeam.Name = userData->UserName();
        record->AllyTeam.GuildName = userData->GuildName();
        if (const auto team = userData->PvP3vs3Data() ? At(userData->PvP3vs3Data()->AttackTeams, index) : nullptr)
        {
            record->AllyTeam.Power = team->Power();
            for (const auto& heroine : team->Valkyries())
                record->AllyTeam.MemberList.push_back(EmptyMember(heroine));
        }
    }
    if (enemyData)
    {
        record->EnermyTeam.Name = enemyData->Name;
        record->EnermyTeam.GuildName = enemyData->GuildName;
        if (const auto team = At(enemyData->Teams(), index))
        {
            record->EnermyTeam.Power = team->Power;
            for (const auto& heroine : team->Valkyries)
                record->EnermyTeam.MemberList.push_back(EmptyMember(heroine));
        }
    }
    return record;
}

// A round without a flag counts as not won. The flags outlive the scene and are not cleared by
// this class, so a match has to start from a store without flags of an earlier one.
int32_t BattlePvPScene::GetWinCount_PvP3vs3()
{
    int32_t wins = 0;
    for (Key key : RoundResultKeys)
        if (Store().GetInfo(key).ValueOr<bool>(false))
            ++wins;
    return wins;
}
