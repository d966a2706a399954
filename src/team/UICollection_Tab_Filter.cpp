/*
 * Keeps one filter tab's on and off images in step with the chosen faction. A click only announces
 * the tab's own type; the images change when that message is received, so each tab compares the
 * same choice with its own type.
 */
#include "team/UICollection_Tab_Filter.h"

#include "ui/UICommonGachaCharacterProduction.h"

void UICollection_Tab_Filter::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Collection_Filter);
}

void UICollection_Tab_Filter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Collection_Filter)
        return;
    const auto* type = data.As<Type_Affiliation>();
    // A message without a faction matches no tab, so the tab shows as off.
    const bool mine = type != nullptr && *type == Type;
    if (On)
        On->SetActive(mine);
    if (Off)
        Off->SetActive(!mine);
}

void UICollection_Tab_Filter::OnClickImpl() { SendMessage(MessageID::Event_Collection_Filter, Type); }
