/*
 * Asks for the notices, then switches tabs by message: the opening tab goes through
 * Event_Notice_TabChange too, so it takes the same path to TabChange as a later choice.
 */
#include "lobby/UINotice_Window.h"

#include "engine/GameObject.h"
#include "net/Packet_Notices.h"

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
    // An index outside Windows, such as -1, leaves the panels hidden, yet the message below still
    // goes out.
    if (index >= 0 && static_cast<size_t>(index) < Windows.size() && Windows[static_cast<size_t>(index)])
        Windows[static_cast<size_t>(index)]->SetActive(true);
    // The payload is the entry to select, not the tab.
    SendMessage(index == 0 ? MessageID::Event_Notice_Event_Tab : MessageID::Event_Notice_Normal_Tab,
                engine::Payload(int32_t{0}));
}
