/*
 * Switches between two objects by message: a rune click shows Rune and hides Affiliation, and a
 * faction choice or closing the selection does the reverse.
 */
#include "workshop/UIWorkshopAffiliationSelectionInfo.h"

#include "engine/GameObject.h"

void UIWorkshopAffiliationSelectionInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Tap);
    AddListener(MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo);
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Rune);
}

void UIWorkshopAffiliationSelectionInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    bool rune = false;
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Tap:
    case MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo:
        break;
    case MessageID::Event_Workshop_Affiliation_Click_Rune:
        rune = true;
        break;
    default:
        // Any other message must leave both objects alone; falling through with rune still false
        // would switch back to the faction view.
        return;
    }
    if (auto* o = Affiliation.Get())
        o->SetActive(!rune);
    if (auto* o = Rune.Get())
        o->SetActive(rune);
}
