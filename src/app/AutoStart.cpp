#include "app/AutoStart.h"

#ifdef GC_DEV_TOOLS

#include <memory>
#include <string>

#include "boot/download/UIContentsDownload.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lobby/UIIntro.h"
#include "lobby/UIIntroTouchToStartButton.h"
#include "lobby/UISingIn.h"
#include "lobby/UISingIn_Button_Guest.h"
#include "lobby/UITermsOfService.h"
#include "lobby/UITermsOfService_Button_Agree.h"

namespace
{
bool g_guest = false;

/// Clicks the first shown button of type `T`; false while none is on screen.
template <class T>
bool Press(const char* name)
{
    engine::Engine* engine = engine::Engine::Current();
    T* button = engine ? engine->FindObjectOfType<T>() : nullptr;
    if (button == nullptr || !button->GameObject().ActiveInHierarchy())
        return false;
    LogManager::Log(std::string("AutoStart: pressing ") + name);
    button->OnClick();
    return true;
}
} // namespace

void AutoStart::SetGuest(bool guest)
{
    g_guest = guest;
}

bool AutoStart::Guest()
{
    return g_guest;
}

void AutoStart::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Intro_ShowTouchToStart);
    AddListener(MessageID::Call_UI_Push_Popup);
    AddListener(MessageID::Call_Popup_ShowDialog_YesNo);
    AddListener(MessageID::Event_Login_SyncEnd);
}

void AutoStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Intro_ShowTouchToStart)
        _press = Pending::Touch;
    // Signed in: the player opens the guild window, whose opening signs in to the guild
    // channel as soon as the lobby socket is up.
    if (msgID == MessageID::Event_Login_SyncEnd)
        SendMessage(MessageID::Call_Guild_Login);
    if (msgID == MessageID::Call_UI_Push_Popup)
        if (const std::string* name = data.As<std::string>())
        {
            if (*name == UIContentsDownload::QualityPopup)
                SendMessage(MessageID::Event_ContentDownload_OnClick_DownloadAssetQuality, Data_Asset::Type_Quality::Low);
            else if (*name == UITermsOfService::PopupName)
                _press = Pending::Agree;
            else if (*name == UISingIn::PopupName)
                _press = Pending::Guest;
        }
    if (msgID == MessageID::Call_Popup_ShowDialog_YesNo)
        if (const std::shared_ptr<Msg_Popup> popup = data.As<Msg_Popup>())
            if (const std::string* tag = popup->Value1.As<std::string>();
                tag != nullptr && *tag == UIContentsDownload::DownloadQuestion && popup->CallBack)
                popup->CallBack(true, 0);
}

// The window of a push is built while the push is delivered, and shows a frame later: the
// button is pressed on the first frame it is on screen.
void AutoStart::Update()
{
    bool pressed = false;
    switch (_press)
    {
    case Pending::None:
        return;
    case Pending::Agree:
        pressed = Press<UITermsOfService_Button_Agree>("UITermsOfService_Button_Agree");
        break;
    case Pending::Guest:
        pressed = Press<UISingIn_Button_Guest>("UISingIn_Button_Guest");
        break;
    case Pending::Touch:
        pressed = Press<UIIntroTouchToStartButton>("UIIntroTouchToStartButton");
        break;
    }
    if (pressed)
        _press = Pending::None;
}

#endif
