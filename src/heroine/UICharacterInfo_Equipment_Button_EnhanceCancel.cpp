/*
 * Keeps `Window` hidden until a SelectedEnhanceItem message arrives and hides it again on a
 * heroine, piece, cancel or enhance message. A click only posts the cancel message; the class
 * listens for that message too, so the hiding happens in OnMessage and not in the click handler.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceCancel.h"

#include "engine/GameObject.h"

void UICharacterInfo_Equipment_Button_EnhanceCancel::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (Window)
        Window->SetActive(false);
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
                         MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
                         MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel,
                         MessageID::Event_CharacterInfo_Equipment_Click_Enhance,
                         MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Switching `Window` is all this handler adds to the base, so without one there is nothing
    // left to do.
    if (!Window)
        return;
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
    case MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel:
    case MessageID::Event_CharacterInfo_Equipment_Click_Enhance:
        Window->SetActive(false);
        break;
    case MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem:
        Window->SetActive(true);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::OnClickImpl()
{
    // A click counts only while `Window` is shown; hidden or unset, it posts no cancel.
    if (Window && Window->ActiveSelf())
        SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel);
}
