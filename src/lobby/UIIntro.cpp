#include "lobby/UIIntro.h"

#include <string>

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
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
    if (!voice.empty())
        MessageManager::SendMessage(MessageID::Call_Audio_Voice_Force, voice);
    SendMessage(MessageID::Call_Intro_Show);
    const bool agreed = SaveManager::GetInt(SaveManager::Key::ZRAgree, 0) != 0;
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
    if (index == ResetTutorialIndex)
        _resetTutorial = true;
    else
        TutorialDataManager::Instance().SetTestMode(index);
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}

void UIIntroTouchToStartButton::OnClickImpl()
{
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}

void UIDirection_Intro::AwakeImpl()
{
    UIDirection_Base::AwakeImpl();
}

void UIDirection_Intro::Start()
{
    if (Button)
        Button->SetActive(false);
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

void UIIntro_SignIn_AccountLink::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

// The template calls it once it has set the images, so that the title's first frame shows the
// button as it stays; a button built otherwise reads the kind on its first frame.
void UIIntro_SignIn_AccountLink::Start()
{
    ShowSignInKind();
}

void UIIntro_SignIn_AccountLink::ShowSignInKind()
{
    const int32_t loginType = SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0);
    engine::GameObject* buttonObject = Button ? &Button->GameObject() : &GameObject();
    switch (loginType)
    {
    case 0:
        buttonObject->SetActive(false);
        break;
    case 1:
        GameObject().SetActive(true);
        if (!AccountImage.empty() && AccountImage.front())
            AccountImage.front()->SetActive(true);
        break;
    case 2:
    case 3:
        GameObject().SetActive(false);
        break;
    default:
        break; // as the template has it
    }
}

void UIIntro_SignIn_AccountLink::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
}

#ifdef GC_DEV_TOOLS
void UIIntro_Dev::AwakeImpl()
{
    MessageListener::AwakeImpl();
}

void UIIntro_Dev::AddMessageListener()
{
    MessageListener::AddMessageListener();
}

void UIIntro_Dev::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
}

void UIIntro_Dev::OnClickChangeAccount() {}
#endif
