/*
 * Shows the heroine list's order and requests a flip on click. The arrows wait for the list's
 * answer, so they follow the order the list really holds.
 */
#include "lobby/UILobbyChange_Button_Order.h"

#include "lobby/UILobbyChangeValkyrieListParts.h"

using namespace lobby_change_valkyrie;

void UILobbyChange_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // The list starts at Down as well, so the arrow is right before the first message.
    SetShown(Down, true);
    SetShown(Up, false);
}

void UILobbyChange_Button_Order::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChangeOrder);
}

void UILobbyChange_Button_Order::OnMessage(MessageID msgID, MessageListener* sender,
                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChangeOrder)
        if (const List::Type_Order* order = data.As<List::Type_Order>())
        {
            SetShown(Up, *order == List::Type_Order::Up);
            // Tested against Up both times, so exactly one arrow is requested for whatever value
            // arrives.
            SetShown(Down, *order != List::Type_Order::Up);
        }
}

void UILobbyChange_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_Click_Order);
}
