/*
 * Keeps a tab's On and Off objects in step with the selected index. A click only sends
 * Event_Notice_TabChange; the clicked tab changes its look like the others, when that message
 * reaches OnMessage.
 */
#include "lobby/UINotice_ButtonTab.h"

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
