/*
 * Takes one maze floor from its ready message to a result screen or a scene reload. Success goes
 * straight to the result, while a defeat first asks about a revival potion; the answer leads to a
 * reset request, to the purchase popup or to the failure result. The network reply then reloads
 * the scene with the same run, and an error asks again. _result blocks a second outcome once one
 * has been reached, and _dungeonReset marks a request that is under way.
 */
#include "battle/BattleMazeScene.h"

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleStageScene.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/LogManager.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "model/Data_Character.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_DungeonReset.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;

namespace
{

// The currency trade popup's kind that buys a revival potion inside a maze battle.
constexpr int32_t TradeMazeRevivalPotionInGame = 5;

// Replies and errors for all kinds of packets arrive under the same message IDs, so the packet's
// own ID has to be compared. A payload holding no packet gives false.
bool IsDungeonReset(const engine::Payload& data)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == Network::PacketID::DungeonReset;
}

} // namespace

void BattleMazeScene::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Audio_StopBGM);
    _playSecond = 0.0f;
    BattleStageScene::HandOverSceneStart();
}

void BattleMazeScene::Start()
{
    MessageListener::Start();
    // Switched on here and off again when either result is shown; a revival leaves it on.
    SendMessage(ID::Call_MazeSeason_EnableAutoMaintenanceCheck, engine::Payload(true));
}

void BattleMazeScene::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Maze_Ready, ID::Event_Info_UserData, ID::Event_Battle_DeadAlly,
                  ID::Event_Battle_GameResult_Success, ID::Event_Battle_Maze_GameResult_Failure,
                  ID::Event_CurrencyTrade_No, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_Battle_Click_Exit, ID::Call_Battle_LoadingEnd, ID::Call_Battle_BossBGMPlay})
        AddListener(id);
}

void BattleMazeScene::Update()
{
    MessageListener::Update();
    _playSecond += engine::Time::DeltaTime();
    // A frame adds at most one second and the remainder is dropped: a sum of 1.02 counts as 1 and
    // restarts at 0. The sum also grows while counting is off.
    if (_playSecond > 1.0f && _checkPlayTime)
    {
        ++_playTime;
        _playSecond = 0.0f;
    }
}

void BattleMazeScene::StartCounting()
{
    _checkPlayTime = true;
    _playSecond = 0.0f;
}

void BattleMazeScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>())
        {
            StartCounting();
            _playTime = 0;
            _playMazeData = ready->MazeData;
            UIStateInfoManager::Instance().SetInfo(Key::StageType, engine::Payload(Type_Stage::Maze));
        }
        break;
    case ID::Event_Info_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case ID::Event_Battle_DeadAlly:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); unit && unit->Data())
            _deadValkyrieIDs.push_back(unit->Data()->ID());
        // Used for the success result; the failure result lists the team instead.
        break;
    case ID::Event_Battle_GameResult_Success: OnSuccess(); break;
    case ID::Event_Battle_Maze_GameResult_Failure:
        // A result already reached wins over a late defeat. OnResetReply clears the flag, so a
        // defeat can be handled again after a revival.
        if (_result)
            break;
        _result = true;
        ShowMazeRevivalPotionUsePopup();
        // Time spent on the revival question does not count as play time.
        _checkPlayTime = false;
        break;
    // Declining the purchase leads back to the revival question, where a "no" then ends the
    // battle.
    case ID::Event_CurrencyTrade_No: ShowMazeRevivalPotionUsePopup(); break;
    case ID::Response_Net_Packet:
        if (IsDungeonReset(data))
            OnResetReply();
        break;
    case ID::Response_Net_Error:
        if (IsDungeonReset(data))
        {
            // OnPotionAnswer ignores a "no" while this is set, so it must be cleared before asking
            // again.
            _dungeonReset = false;
            // The dialog is gone and the back key locked: ask again, so that "no" can end it.
            ShowMazeRevivalPotionUsePopup();
        }
        break;
    case ID::Event_Battle_Click_Exit:
        // The saved phase and monster HP belong to the run being left; if they stayed, the next
        // maze battle would resume from them.
        UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_Phase);
        UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_MonsterInfo);
        SendMessage(ID::Call_Navigation_Goto, engine::Payload(Type_Navigation::Maze));
        break;
    case ID::Call_Battle_LoadingEnd:
        // Resources are loaded on demand and released with their holders: nothing to unload.
        break;
    case ID::Call_Battle_BossBGMPlay:
        SendMessage(ID::Call_Audio_PlayBGM, engine::Payload(Audio::bgm_battle_illusion_tower_boss));
        break;
    default: break;
    }
}

void BattleMazeScene::OnSuccess()
{
    if (_result)
        return;
    _result = true;
    TimeManager::SetOrigin();
    TimeManager::Pause();
    SendMessageImmediate(ID::Call_Audio_StopBGM);
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    PushResult(true, _deadValkyrieIDs);
    _checkPlayTime = false;
    SendMessage(ID::Call_MazeSeason_EnableAutoMaintenanceCheck, engine::Payload(false));
}

void BattleMazeScene::PushResult(bool win, std::vector<int32_t> deadValkyrieIDs)
{
    SendMessage(ID::Call_UI_Push, engine::Payload(win ? "UIMazeMode_Success" : "UIMazeMode_Failure"));
    auto info = std::make_shared<Msg_BattleMazeResultInfo>();
    info->UserData = _userData;
    info->MazeData = _playMazeData;
    // This is the count of whole seconds, not the fraction held in _playSecond.
    info->PlaySecond = _playTime;
    info->DeadValkyrieIDs = std::move(deadValkyrieIDs);
    info->Win = win;
    // The result is wrapped for delivery after the push, since the screen that reads it has only
    // just been requested.
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Battle_Maze_GameResultInfo,
                                                                   engine::Payload(std::move(info)))));
}

void BattleMazeScene::ShowMazeRevivalPotionUsePopup()
{
    // The lock is released when the player declines for good. It stays on during a purchase or a
    // reset request.
    SendMessage(ID::Call_InputEvent_BackKey_ForceLock);
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("maze_ingame_potion_check");
    popup->CurrenchID = ID_Currency::Item;
    popup->ItemID = ID_Item::MazeRevivalPotion;
    popup->Value1 = engine::Payload(1);
    // The dialog may outlast this component, so the callback holds a Ref and does nothing once it
    // is gone.
    engine::Ref<BattleMazeScene> self(this);
    popup->CallBack = [self](bool yes, int32_t) {
        if (self)
            self->OnPotionAnswer(yes);
    };
    SendMessage(ID::Call_Popup_ShowDialog_ImmediatelyComplete, engine::Payload(std::move(popup)));
}

void BattleMazeScene::OnPotionAnswer(bool yes)
{
    if (yes)
    {
        if (_userData && _userData->GetItemCount(ID_Item::MazeRevivalPotion) > 0)
        {
            // Set before the request goes out, so that a "no" arriving in the meantime cannot show
            // the failure result.
            _dungeonReset = true;
            SendMessage(ID::Request_Net_Packet,
                        engine::Payload(std::shared_ptr<Network::Packet_Base>(
                            std::make_shared<Network::Packet_DungeonReset>())));
            return;
        }
        // With no potion in stock the purchase popup opens. Its refusal comes back as
        // Event_CurrencyTrade_No.
        SendMessage(ID::Call_UI_Push_Popup, engine::Payload("UICurrencyTrade"));
        auto trade = std::make_shared<Msg_CurrencyTradeInfo>();
        trade->TradeType = TradeMazeRevivalPotionInGame;
        SendMessage(ID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_CurrencyTrade_SetInfo,
                                                                       engine::Payload(std::move(trade)))));
        return;
    }
    // With a reset under way, its reply or error decides what happens next.
    if (_dungeonReset)
        return;
    SendMessage(ID::Call_InputEvent_BackKey_ForceUnlock);
    ShowFailResult();
}

void BattleMazeScene::ShowFailResult()
{
    LogManager::Log("ShowFailResult !!");
    // The general failure message is held back until here; the maze's own failure message merely
    // raised the question.
    SendMessage(ID::Event_Battle_GameResult_Failure);
    SendMessageImmediate(ID::Call_Audio_StopBGM);
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    std::vector<int32_t> team;
    if (_playMazeData)
        for (const int32_t id : _playMazeData->TeamValkyrieIDs)
            if (id != 0)
                team.push_back(id);
    PushResult(false, std::move(team));
    SendMessage(ID::Call_MazeSeason_EnableAutoMaintenanceCheck, engine::Payload(false));
}

void BattleMazeScene::OnResetReply()
{
    _result = false;
    StartCounting();
    TimeManager::SetNormal();
    // Sent immediately so that the phase number is stored before the reload is requested; the new
    // scene's phase controller resumes from it.
    SendMessageImmediate(ID::Event_Battle_Maze_UseRevivalPotion);
    // The run object is carried into the new scene, so its list of the fallen is first brought in
    // line with the user data.
    if (_playMazeData && _userData && _userData->MazeData())
        _playMazeData->ResetDeadValkyrieIDs(_userData->MazeData()->DeadValkyrieIDs);
    auto ready = std::make_shared<Msg_BattleMazeReady>();
    ready->MazeData = _playMazeData;
    ready->UserData = _userData;
    // Registered before the load is requested, so that the ready data reaches the new scene rather
    // than this one.
    SendMessage(ID::Call_Scene_MesssageAfterLoad,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                   engine::Payload(std::move(ready)))));
    SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattleMazeScene));
}
