/*
 * A click posts the tab's own `Type` and changes no image itself; the look follows when the posted
 * value arrives and is compared with `Type`.
 */
#include "team/UICollection_Window_Tab.h"

#include "team/UICollection.h"

void UICollection_Window_Tab::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Collection_Tab_Change);
}

void UICollection_Window_Tab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Collection_Tab_Change)
        return;
    // A payload that holds no tab value leaves both images as they were.
    const auto* tab = data.As<UICollection::TabCollection>();
    if (tab == nullptr)
        return;
    const bool mine = *tab == Type;
    if (Selection)
        Selection->SetActive(mine);
    if (Unselection)
        Unselection->SetActive(!mine);
}

void UICollection_Window_Tab::OnClickImpl() { SendMessage(MessageID::Event_Collection_Tab_Change, Type); }
