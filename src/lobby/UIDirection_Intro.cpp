/*
 * Drives the title's touch prompt and chooses what follows the login, purely from bus messages.
 * The ready message switches the button on and starts the endless Blink routine, a touch switches
 * the button off, and the end of the login sync starts NextStep. Two flags keep each routine from
 * being started twice, as these messages can arrive more than once.
 */
#include "lobby/UIDirection_Intro.h"

#include <string>

#include "core/LogManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "model/TutorialDataManager.h"

void UIDirection_Intro::AwakeImpl()
{
    UIDirection_Base::AwakeImpl();
}

void UIDirection_Intro::Start()
{
    if (Button)
        Button->SetActive(false);
    // Alpha 0 makes the label invisible while its object stays on, so the first fade of Blink
    // brings it in from nothing.
    if (TouchToStartLabel)
    {
        engine::Color color = TouchToStartLabel->GetColor();
        color.a = 0.0f;
        TouchToStartLabel->SetColor(color);
    }
}

void UIDirection_Intro::AddMessageListener()
{
    UIDirection_Base::AddMessageListener();
    AddListener(MessageID::Event_Intro_TouchToStart_Ready);
    AddListener(MessageID::Event_Intro_OnClick_TouchToStart);
    AddListener(MessageID::Event_Login_SyncEnd);
}

void UIDirection_Intro::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIDirection_Base::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Intro_TouchToStart_Ready:
        if (Button)
            Button->SetActive(true);
        if (!_blink)
        {
            _blink = true;
            StartRoutine(Blink());
        }
        break;
    case MessageID::Event_Intro_OnClick_TouchToStart:
        if (Button)
            Button->SetActive(false);
        break;
    case MessageID::Event_Login_SyncEnd:
        // Set at the first sync end and not cleared, so a later one neither restarts the wait nor
        // sends the next step twice.
        if (_next)
            break;
        _next = true;
        StartRoutine(NextStep());
        break;
    default:
        break;
    }
}

engine::Routine UIDirection_Intro::Blink()
{
    while (TouchToStartLabel)
    {
        engine::ui::Fade(*TouchToStartLabel, 1.0f, BlinkSeconds);
        co_await engine::WaitSeconds(BlinkSeconds);
        // The label can be destroyed during the wait, so it is checked again before the second
        // fade uses it.
        if (!TouchToStartLabel)
            break;
        engine::ui::Fade(*TouchToStartLabel, 0.2f, BlinkSeconds);
        co_await engine::WaitSeconds(BlinkSeconds);
    }
}

engine::Routine UIDirection_Intro::NextStep()
{
    co_await engine::WaitSeconds(NextStepSeconds);
    // The test mode's group has been set already: the tutorial only changes scene for it.
    if (TutorialDataManager::Instance().IsTestMode())
    {
        SendMessageImmediate(MessageID::Call_Tutorial_FirstTutorialStart_Manual);
        co_return;
    }
    if (TutorialDataManager::Instance().CheckFirstTutorial())
    {
        SendMessageImmediate(MessageID::Call_Tutorial_FirstTutorialStart);
        co_return;
    }
    LogManager::Log(std::string("UIDirection_Intro: ") + LobbyWindow);
    SendMessageImmediate(MessageID::Call_UI_Set, std::string(LobbyWindow));
}
