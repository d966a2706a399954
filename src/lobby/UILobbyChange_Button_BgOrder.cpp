/*
 * Shows the wallpaper order as one of two arrows and asks for a flip when clicked. The click does
 * not touch the arrows; they change when the list's announcement brings the new order.
 */
#include "lobby/UILobbyChange_Button_BgOrder.h"

#include "lobby/UILobbyChangeBackGroundList.h"
#include "ui/kit/Helpers.h"

void UILobbyChange_Button_BgOrder::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Matches the list's own initial order, Down, before any announcement has come.
    kit::Show(Down, true);
    kit::Show(Up, false);
}

void UILobbyChange_Button_BgOrder::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChangeBG_ChangeOrder);
}

void UILobbyChange_Button_BgOrder::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload of another type gives null, and the arrows stay as they are.
    if (msgID == MessageID::Event_LobbyChangeBG_ChangeOrder)
        if (const auto* order = data.As<UILobbyChangeBackGroundList::Type_Order>())
        {
            kit::Show(Down, *order == UILobbyChangeBackGroundList::Type_Order::Down);
            kit::Show(Up, *order == UILobbyChangeBackGroundList::Type_Order::Up);
        }
}

void UILobbyChange_Button_BgOrder::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChangeBG_Click_Order);
}
