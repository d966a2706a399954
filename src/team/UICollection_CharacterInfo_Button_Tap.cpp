/*
 * Switches tabs through a single message that this button both sends and listens for. A click
 * broadcasts its Tap, and the handler compares the received value with its own to choose the look,
 * so the buttons need no references to each other.
 */
#include "team/UICollection_CharacterInfo_Button_Tap.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "team/UICollection_CharacterInfoTap.h"

void UICollection_CharacterInfo_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CollectionCharacterInfo_ChangedTap);
}

void UICollection_CharacterInfo_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CollectionCharacterInfo_ChangedTap)
        return;
    const auto* tap = data.As<UICollection_CharacterInfoTap::Tap>();
    // A payload of another type gives null and counts as not selected.
    const bool mine = tap != nullptr && *tap == Tap;
    kit::Show(Selection, mine);
    kit::Show(Unselection, !mine);
}

void UICollection_CharacterInfo_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_CollectionCharacterInfo_ChangedTap, Tap);
}
