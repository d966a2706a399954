/*
 * Keeps the slot whose edit menu was opened and, on a click, ends the edit before handing the slot
 * to the derived button.
 */
#include "team/UITeam_Button_SlotMenu.h"

// The slot-menu buttons -----------------------------------------------------------------------

void UITeam_Button_SlotMenu::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_Click_ReadyCharacterEdit);
    AddListener(MessageID::Event_Team_Click_EndCharacterEdit);
}

void UITeam_Button_SlotMenu::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_Click_ReadyCharacterEdit)
        _slot = data.As<SlotInfo>();
    else if (msgID == MessageID::Event_Team_Click_EndCharacterEdit)
        _slot.reset();
}

void UITeam_Button_SlotMenu::OnClickImpl()
{
    // The local copy is needed because the end message resets `_slot` when it reaches this button;
    // `OnClickSlot` still receives a live slot.
    const auto slot = _slot;
    if (!slot)
        return;
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
    OnClickSlot(slot);
}
