/*
 * Connects three buttons to the heroine list through messages. The sort and order buttons send a
 * click and wait for the list's answer before they change their look, while the favourite button
 * flips its look at once, since the list sends no answer for that filter. The starting looks have
 * to agree with the list's initial fields.
 */
#include "heroine/UICharacterManagement_Buttons.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"

using kit::Show;

void UICharacterManagement_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // The list starts with key 0, `Grade`, and does not announce it, so the look is set here.
    ShowOnly(0);
}

void UICharacterManagement_Button_SortType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterManagement_ChangeSortType);
}

void UICharacterManagement_Button_SortType::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterManagement_ChangeSortType)
        if (const auto* sort = data.As<UICharacterManagement_List::Type_Sort>())
            ShowOnly(static_cast<int>(*sort));
}

void UICharacterManagement_Button_SortType::ShowOnly(int index)
{
    // Runs over every entry so that the previous look is hidden too; with key `Level` (1) only the
    // second stays visible.
    for (size_t i = 0; i < SortTypes.size(); ++i)
        Show(SortTypes[i], static_cast<int>(i) == index);
}

void UICharacterManagement_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterManagement_Click_SortType);
}

void UICharacterManagement_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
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
            // Both arrows derive from one flag, so exactly one direction is shown whatever was
            // visible before.
            const bool up = *order == UICharacterManagement_List::Type_Order::Up;
            Show(Up, up);
            Show(Down, !up);
        }
}

void UICharacterManagement_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterManagement_Click_Order);
}

void UICharacterManagement_Button_Favorite::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Show(Off, true);
    Show(On, false);
}

void UICharacterManagement_Button_Favorite::OnClickImpl()
{
    // Flips the actual active state instead of a stored flag; an unset reference is skipped
    // without stopping the message to the list.
    if (engine::GameObject* on = On.Get())
        on->SetActive(!on->ActiveSelf());
    if (engine::GameObject* off = Off.Get())
        off->SetActive(!off->ActiveSelf());
    SendMessage(MessageID::Event_CharacterManagement_Click_Favorite);
}
