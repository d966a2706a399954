/*
 * Broadcasts its faction on a click without touching its own frame; the frame changes in
 * OnMessage, where each tab compares the broadcast faction with its own, so one message moves the
 * selection.
 */
#include "workshop/UIWorkshopAffiliationTapButton.h"

#include "engine/GameObject.h"

void UIWorkshopAffiliationTapButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Tap);
}

void UIWorkshopAffiliationTapButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Workshop_Affiliation_Click_Tap)
        return;
    if (const auto* faction = data.As<Type_Affiliation>())
        if (auto* selection = Selection.Get())
            selection->SetActive(*faction == Affiliation);
}

void UIWorkshopAffiliationTapButton::OnClickImpl()
{
    SendMessage(MessageID::Event_Workshop_Affiliation_Click_Tap, Affiliation);
}
