/*
 * Counts the pauses this window has taken and gives each back once, whether closing the popup is
 * reported by one message or by two. Show raises _pauses; Hide resumes at once and notes in
 * _hiddenToCome that a Hidden message will follow, which then only clears that note.
 */
#include "battle/view/controls/UIBattlePauseWindow.h"

#include <memory>
#include <string>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/TimeManager.h"

void UIBattlePauseWindow::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Call_PvPBattle_Ready, MessageID::Show_Battle_Pause, MessageID::Hide_Battle_Pause,
                         MessageID::Event_UI_Hidden})
        AddListener(id);
}

void UIBattlePauseWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            _pvp3vs3Play = ready->PvP3vs3;
        break;
    case MessageID::Show_Battle_Pause:
        TimeManager::Pause();
        ++_pauses;
        SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload(PopupName));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Battle_PvP3vs3Play,
                                                                       engine::Payload(_pvp3vs3Play))));
        break;
    case MessageID::Hide_Battle_Pause:
        if (_pauses > 0)
        {
            ResumeOne();
            ++_hiddenToCome;
        }
        break;
    case MessageID::Event_UI_Hidden:
        // Hidden messages of other windows, or without a name, must not touch the counters.
        if (const auto* name = data.As<std::string>(); name == nullptr || *name != PopupName)
            break;
        // Close button: Hide takes _pauses from 1 to 0 and _hiddenToCome to 1, then Hidden only
        // sets that back to 0. Back key: Hidden finds _hiddenToCome 0 and _pauses 1, so it
        // resumes.
        if (_hiddenToCome > 0)
            --_hiddenToCome;
        else if (_pauses > 0)
            ResumeOne();
        break;
    default: break;
    }
}

void UIBattlePauseWindow::ResumeOne()
{
    --_pauses;
    TimeManager::Resume();
}
