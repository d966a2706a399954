/*
 * Shows one look out of `SortTypes` for the list's current sort key. A click only asks for the
 * next key; the look changes once the list announces the key it has chosen.
 */
#include "heroine/UICharacterManagement_Button_SortType.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"

using kit::Show;

void UICharacterManagement_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Index 0 is `Grade`, the key the list starts with.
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
    // The key's number is the position: `Power` (2) shows the third entry and hides the others. An
    // index without an entry hides them all.
    for (size_t i = 0; i < SortTypes.size(); ++i)
        Show(SortTypes[i], static_cast<int>(i) == index);
}

void UICharacterManagement_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterManagement_Click_SortType);
}
