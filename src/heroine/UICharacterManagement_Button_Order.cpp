/*
 * Mirrors the direction of the heroine list. A click only sends a request and changes nothing
 * here; the arrows turn when the list answers with its new direction, so the list remains the one
 * owner of that state.
 */
#include "heroine/UICharacterManagement_Button_Order.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"

using kit::Show;

void UICharacterManagement_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Matches the list's initial `Type_Order::Down`, as no message announces the starting value.
    Show(Down, true);
    Show(Up, false);
}

void UICharacterManagement_Button_Order::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterManagement_ChangeOrder);
}

void UICharacterManagement_Button_Order::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterManagement_ChangeOrder)
        if (const auto* order = data.As<UICharacterManagement_List::Type_Order>())
        {
            const bool up = *order == UICharacterManagement_List::Type_Order::Up;
            Show(Up, up);
            Show(Down, !up);
        }
}

void UICharacterManagement_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterManagement_Click_Order);
}
