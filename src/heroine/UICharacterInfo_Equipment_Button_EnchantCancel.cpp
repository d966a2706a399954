/*
 * Offers a way to drop the chosen scrolls while there is something to drop. The window starts
 * hidden, appears when a scroll is selected, and hides again on another enchant selection, a
 * cancel or an apply. Its visibility is the state: the click reads it back rather than keeping a
 * flag.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnchantCancel.h"

#include "engine/GameObject.h"
#include "net/Record.h"
#include "ui/kit/Helpers.h"

namespace
{

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Button_EnchantCancel::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Window, false);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {M::Event_CharacterInfo_Equipment_SelectedEnchantItem, M::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                         M::Event_CharacterInfo_Equipment_Click_Enchant, M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem)
        kit::Show(Window, true);
    else if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantItem || msgID == M::Event_CharacterInfo_Equipment_Click_EnchantCancel ||
             msgID == M::Event_CharacterInfo_Equipment_Click_Enchant)
        kit::Show(Window, false);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::OnClickImpl()
{
    // A hidden or unassigned window means nothing to cancel, so no message goes out; the cancel
    // sent here is also one of the messages that hide the window.
    if (Window && Window->ActiveSelf())
        SendMessage(M::Event_CharacterInfo_Equipment_Click_EnchantCancel);
}
