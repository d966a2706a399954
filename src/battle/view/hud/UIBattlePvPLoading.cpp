/*
 * Runs the PvP loading as an exchange of messages. The start message locks input and launches a
 * routine that pauses time, delivers the ready call between two waits and posts the end messages.
 * The handlers share _loaded: while it is false an unlock is countered, and the first finish
 * message sets it and ends the loading.
 */
#include "battle/view/hud/UIBattlePvPLoading.h"

#include "core/TimeManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"

using ID = MessageID;

void UIBattlePvPLoading::AwakeImpl()
{
    MessageListener::AwakeImpl();
}

void UIBattlePvPLoading::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_LoadingStart, ID::Call_InputEvent_Unlock, ID::Event_PvPBattle_LoadingEnd,
                  ID::Event_PvPBattle_LoadingFinish})
        AddListener(id);
}

void UIBattlePvPLoading::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_LoadingStart:
        SendMessageImmediate(ID::Call_InputEvent_Lock);
        StartRoutine(ShowLoading(data));
        break;
    case ID::Call_InputEvent_Unlock:
        // ShowLoading ends by posting an unlock itself; if the finish has not arrived by then,
        // that unlock is countered here too.
        if (!_loaded)
            SendMessage(ID::Call_InputEvent_Lock);
        break;
    case ID::Event_PvPBattle_LoadingEnd:
        if (engine::GameObject* window = Window.Get())
            window->SetActive(false);
        break;
    case ID::Event_PvPBattle_LoadingFinish:
        // A repeated finish must not resume time again, since ShowLoading paused it once.
        if (_loaded)
            break;
        TimeManager::Resume();
        // Set before the unlock is sent: this object listens to that message and would otherwise
        // answer with a new lock.
        _loaded = true;
        SendMessageImmediate(ID::Call_InputEvent_Unlock);
        break;
    default: break;
    }
}

engine::Routine UIBattlePvPLoading::ShowLoading(engine::Payload data)
{
    if (engine::GameObject* window = Window.Get())
        window->SetActive(true);
    TimeManager::Pause();
    // Counts real time, because game time has just been paused.
    co_await engine::WaitRealSeconds(0.2f);
    SendMessageImmediate(ID::Call_PvPBattle_Ready, data);
    SendMessage(ID::Call_Audio_PlayBGM, engine::Payload(Audio::bgm_battle_pvp_base));
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    co_await engine::WaitRealSeconds(0.2f);
    SendMessage(ID::Call_Battle_LoadingEnd);
    SendMessage(ID::Event_PvPBattle_LoadingEnd);
    SendMessage(ID::Call_InputEvent_Unlock);
}
