#include "app/AutoStart.h"

#ifdef GC_DEV_TOOLS

#include <memory>
#include <string>

#include "boot/download/UIContentsDownload.h"
#include "core/Msg_Popup.h"

namespace
{
bool g_guest = false;
}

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
    AddListener(MessageID::Event_Logo_DirectionEnd);
    AddListener(MessageID::Call_UI_Push_Popup);
    AddListener(MessageID::Call_Popup_ShowDialog_YesNo);
}

void AutoStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Logo_DirectionEnd)
        SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
    if (msgID == MessageID::Call_UI_Push_Popup)
        if (const std::string* name = data.As<std::string>(); name != nullptr && *name == UIContentsDownload::QualityPopup)
            SendMessage(MessageID::Event_ContentDownload_OnClick_DownloadAssetQuality, Data_Asset::Type_Quality::Low);
    if (msgID == MessageID::Call_Popup_ShowDialog_YesNo)
        if (const std::shared_ptr<Msg_Popup> popup = data.As<Msg_Popup>())
            if (const std::string* tag = popup->Value1.As<std::string>();
                tag != nullptr && *tag == UIContentsDownload::DownloadQuestion && popup->CallBack)
                popup->CallBack(true, 0);
}

#endif
