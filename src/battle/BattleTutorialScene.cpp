/*
 * Frames the tutorial battles as a scene: it times the play, gathers the user, team and stage
 * data, and passes them on with the result. The ready call starts the clock and stores what the
 * win and the server's reply later report, so user data should be announced before it. The win
 * pauses the game and opens the result screen, while the stage-complete reply moves the tutorial
 * on. The end of the third stage starts a closing animation whose end advances the tutorial again.
 */
#include "battle/BattleTutorialScene.h"

#include "battle/BattleStageScene.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/TimeManager.h"
#include "core/Type_Stage.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_StageComplete.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;

void BattleTutorialScene::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    // No method of this class releases this lock again.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Audio_StopBGM);
}

void BattleTutorialScene::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Info_UserData, ID::Call_Battle_Tutorial_Ready, ID::Event_Battle_GameResult_Success,
                  ID::Response_Net_Packet, ID::Call_Tutorial_Stage3End, ID::Event_Battle_CelAnimation_Begin,
                  ID::Event_Battle_CelAnimation_End})
        AddListener(id);
}

void BattleTutorialScene::Update()
{
    MessageListener::Update();
    BattleStageScene::CountPlayTime(_playSecond, _playTime, _checkPlayTime);
}

void BattleTutorialScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Info_UserData:
        if (auto user = data.As<Data_User>())
        {
            // The copy has to be taken before the move, which leaves `user` empty. `_savedData` is
            // the copy made on arrival and `_currentData` the announced object itself; the net
            // result carries both.
            _savedData = user->Copy();
            _currentData = std::move(user);
        }
        break;
    case ID::Call_Battle_Tutorial_Ready: OnReady(data); break;
    case ID::Event_Battle_GameResult_Success: OnSuccess(); break;
    case ID::Response_Net_Packet: OnPacket(data); break;
    case ID::Call_Tutorial_Stage3End: OnStage3End(); break;
    case ID::Event_Battle_CelAnimation_Begin:
        // Cel animations played before the closing one send the same messages, so both cases act
        // only once `_tutorialPV` is set.
        if (_tutorialPV)
            SendMessage(ID::Call_UI_Pop);
        break;
    case ID::Event_Battle_CelAnimation_End:
        if (_tutorialPV)
        {
            UIStateInfoManager::Instance().Remove(Key::Battle_Type);
            SendMessage(ID::Call_Tutorial_Next);
        }
        break;
    default: break;
    }
}

void BattleTutorialScene::OnReady(const engine::Payload& data)
{
    auto ready = data.As<Msg_BattleTutorialReady>();
    // A payload of another kind changes nothing: the clock and the earlier messages stay as they
    // were.
    if (!ready)
        return;
    _checkPlayTime = true;
    _playTime = 0;
    _playSecond = 0.0f;
    _tutorialReadyMsg = std::move(ready);
    _battleReadyMsg = std::make_shared<Msg_BattleStageReady>();
    _battleReadyMsg->AllyTeamData = _tutorialReadyMsg->AllyTeamData;
    _battleReadyMsg->StageData = _tutorialReadyMsg->StageData;
    // Takes whatever user data has arrived by now; a later announcement does not update this
    // message.
    _battleReadyMsg->UserData = _currentData;
    UIStateInfoManager::Instance().SetInfo(Key::StageType, engine::Payload(Type_Stage::Tutorial));
}

void BattleTutorialScene::OnSuccess()
{
    // A repeated success message must not push a second result screen.
    if (_result)
        return;
    _result = true;
    TimeManager::SetOrigin();
    TimeManager::Pause();
    SendMessage(ID::Call_UI_Push, engine::Payload("UIBattleResult_Success"));
    auto info = std::make_shared<Msg_BattleResultInfo>();
    info->UserData = _currentData;
    // Without a ready message the stage and team are null, but the result is still sent.
    info->StageData = _tutorialReadyMsg ? _tutorialReadyMsg->StageData : nullptr;
    info->BattleTeam = _tutorialReadyMsg ? _tutorialReadyMsg->AllyTeamData : nullptr;
    info->PlaySecond = _playTime;
    info->Win = true;
    // The info travels inside a delivery, after the push request, so that it is meant for the
    // screen once that is up.
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Battle_GameResult_Info,
                                                                   engine::Payload(info))));
    // OnPacket reports this flag as the outcome instead of reading it from the reply.
    _resultSuccess = true;
    _checkPlayTime = false;
}

// Reacts only to the stage-complete packet. A reply without a stage result skips the filling but
// still sends the info and advances the tutorial, so the step does not hang on it.
void BattleTutorialScene::OnPacket(const engine::Payload& data)
{
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::StageComplete)
        return;
    const auto reply = std::dynamic_pointer_cast<Network::Packet_StageComplete>(packet);
    const auto response = reply ? reply->ResponseData() : nullptr;
    auto info = std::make_shared<Msg_BattleResultNetInfo>();
    if (response && response->stage_result)
        BattleStageScene::FillStageResult(*info, *response->stage_result);
    info->ResultSuccess = _resultSuccess;
    info->BattleReadyMsg = _battleReadyMsg;
    info->CurrentUserData = _currentData;
    info->SavedUserData = _savedData;
    info->PlayTime = _playTime;
    SendMessage(ID::Event_Battle_GameResult_NetInfo, engine::Payload(std::move(info)));
    SendMessage(ID::Call_Tutorial_Next);
}

// Runs once, however often the call arrives. Input and sound are stopped with immediate messages
// before the animation is requested.
void BattleTutorialScene::OnStage3End()
{
    if (_stage3End)
        return;
    _stage3End = true;
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessageImmediate(ID::Call_Audio_StopBGM);
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    TutorialDataManager::Instance().CheckFirstTutorialCheck(
        static_cast<int32_t>(TutorialDataManager::ID_FirstTutorial::Lobby4));
    // The built-in resources are released with their holders: nothing else to free here.
    _tutorialPV = true;
    // `_tutorialPV` has to be set before this request, or the animation's begin and end would be
    // ignored and the tutorial would not advance.
    SendMessage(ID::Call_Battle_PlayCelAnimation, engine::Payload(std::string(Tutorial_PV)));
}
