/*
 * Redraws its stat lines when an enchantment row is picked, taking the row straight from the
 * message and keeping no choice between messages.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_SelectedInfo.h"

#include "heroine/EnchantWidgetsParts.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_StatInfo.h"
#include "net/Record.h"

namespace
{

using enchant_widgets::PickedRow;

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Enchant_SelectedInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_SelectedEnchantItem);
}

void UICharacterInfo_Equipment_Enchant_SelectedInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A payload from which PickedRow gets no row leaves the earlier stats on the lines instead of
    // emptying them.
    if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantItem)
        if (auto row = PickedRow(data))
            ShowEnchantStats(StatInfos, row.get());
}
