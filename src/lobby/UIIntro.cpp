/*
 * Runs the title window from its first frame to the end of the login. Start resets the parts and
 * launches FirstStep, which plays the opening and ends in either the touch prompt or a popup; from
 * there OnMessage swaps prompt and loading mark as messages come in. The window listens to the
 * prompt message that it sends itself, so other senders can show the prompt the same way.
 */
#include "lobby/UIIntro.h"

#include <string>

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "lobby/RandomVoice.h"
#include "lobby/UISingIn.h"
#include "lobby/UITermsOfService.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Voice.h"

void UIIntro::AwakeImpl()
{
    UIBase::AwakeImpl();
}

// The template sets the parts after the window wakes: they are hidden on the first frame.
void UIIntro::Start()
{
    if (Version)
        Version->SetText(GameDefine::VersionLabel(GameDefine::Instance().ServerType));
    if (TouchToStart)
        TouchToStart->SetActive(false);
    if (Loading)
        Loading->SetActive(false);
    if (TutorialTest)
        TutorialTest->SetActive(false);
    StartRoutine(FirstStep());
}

void UIIntro::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_Intro_ShowTouchToStart);
    AddListener(MessageID::Event_Intro_OnClick_TouchToStart);
    AddListener(MessageID::Event_Login_SyncEnd);
}

engine::Routine UIIntro::FirstStep()
{
    LogManager::Log("UIIntro: title shown");
    MessageManager::SendMessage(MessageID::Call_TouchFx_Enable);
    MessageManager::SendMessageDelay(MessageID::Call_Audio_PlayBGM_Intro, Audio::bgm_ui_intro, MusicDelaySeconds);
    const std::string voice = RandomVoice(&Table_Voice::etc_name);
    // RandomVoice can give an empty name, and then no voice is requested.
    if (!voice.empty())
        MessageManager::SendMessage(MessageID::Call_Audio_Voice_Force, voice);
    SendMessage(MessageID::Call_Intro_Show);
    const bool agreed = SaveManager::GetInt(SaveManager::Key::ZRAgree, 0) != 0;
    // Both values are needed: agreed with kind 0 leads to the sign-in popup, while a stored kind
    // without agreement still leads to the terms.
    if (agreed && SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0) != 0)
    {
        SendMessage(MessageID::Call_Intro_ShowTouchToStart);
        co_return;
    }
    co_await engine::WaitSeconds(PopupDelaySeconds);
    SendMessage(MessageID::Call_UI_Push_Popup,
                std::string(agreed ? UISingIn::PopupName : UITermsOfService::PopupName));
}

void UIIntro::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Intro_ShowTouchToStart:
        if (TouchToStart)
            TouchToStart->SetActive(true);
        break;
    case MessageID::Event_Intro_OnClick_TouchToStart:
        if (TouchToStart)
            TouchToStart->SetActive(false);
        if (Loading)
            Loading->SetActive(true);
        break;
    case MessageID::Event_Login_SyncEnd:
        if (Loading)
            Loading->SetActive(false);
        SendMessage(MessageID::Call_Option_Save);
        // The reset waits for the end of the sync, because the panel's button is pressed before
        // the sign-in.
        if (_resetTutorial)
            TutorialDataManager::Instance().Reset();
        break;
    default:
        break;
    }
}

void UIIntro::OnClickTutorial(int32_t index)
{
    SendMessage(MessageID::Call_InputEvent_Lock);
    // Index 10 only sets a flag that is read after the login, while index 3, for example, enters
    // the test mode for group 3 at once.
    if (index == ResetTutorialIndex)
        _resetTutorial = true;
    else
        TutorialDataManager::Instance().SetTestMode(index);
    // Sent through the manager, not as this window, so listeners see the same message as from a
    // real touch.
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}
