#include "lobby/UINotice_Window.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "net/Packet_Notices.h"
#include "platform/WebView.h"

void UINotice_Window::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Notices>());
    SendMessage(MessageID::Event_Notice_TabChange, engine::Payload(int32_t{0}));
}

void UINotice_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Notice_TabChange);
}

void UINotice_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Notice_TabChange)
        if (const int32_t* index = data.As<int32_t>())
            TabChange(*index);
}

void UINotice_Window::TabChange(int32_t index)
{
    _curTab = index;
    for (const auto& window : Windows)
        if (window)
            window->SetActive(false);
    if (index >= 0 && static_cast<size_t>(index) < Windows.size() && Windows[static_cast<size_t>(index)])
        Windows[static_cast<size_t>(index)]->SetActive(true);
    SendMessage(index == 0 ? MessageID::Event_Notice_Event_Tab : MessageID::Event_Notice_Normal_Tab,
                engine::Payload(int32_t{0}));
}

void UINotice_ButtonTab::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Notice_TabChange);
}

void UINotice_ButtonTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Notice_TabChange)
        return;
    if (const int32_t* index = data.As<int32_t>())
    {
        if (On)
            On->SetActive(*index == Index);
        if (Off)
            Off->SetActive(*index != Index);
    }
}

void UINotice_ButtonTab::OnClickImpl()
{
    SendMessage(MessageID::Event_Notice_TabChange, engine::Payload(Index));
}

namespace
{
std::string& SocialUrlSetting()
{
    static std::string url;
    return url;
}
} // namespace

void UINotice_Button_Facebook::SetSocialUrl(std::string url)
{
    SocialUrlSetting() = std::move(url);
}

const std::string& UINotice_Button_Facebook::SocialUrl()
{
    return SocialUrlSetting();
}

void UINotice_Button_Facebook::OnClickImpl()
{
    if (!platform::WebView::IsAllowedUrl(SocialUrl()))
    {
        engine::Log::Error("UINotice: the social page is not an https address; nothing opens");
        return;
    }
    engine::Application::OpenURL(SocialUrl());
}
