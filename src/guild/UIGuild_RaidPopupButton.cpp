/*
 * Holds on to the last raid record it hears, so that a click or the tutorial's message can open a
 * popup and hand that record over.
 */
#include "guild/UIGuild_RaidPopupButton.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Send_GuildRaidInfo.h"

void UIGuild_RaidPopupButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_GuildData);
    if (TutorialMessage() != MessageID::None)
        AddListener(TutorialMessage());
}

void UIGuild_RaidPopupButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_GuildCooperative_Call_GuildData)
        _raidRecord = data.As<Msg_Send_GuildRaidInfo>();
    else if (msgID != MessageID::None && msgID == TutorialMessage())
        OnClickImpl();
}

void UIGuild_RaidPopupButton::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName()));
    // Sent after the push, so that the popup is there to receive it; before a record has arrived,
    // the pointer passed on is null.
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(PopupMessage(), engine::Payload(_raidRecord)));
}
