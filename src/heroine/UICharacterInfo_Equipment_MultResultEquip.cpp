/*
 * Shows the level of a piece before and after a run, then passes the piece on in a reset message.
 */
#include "heroine/UICharacterInfo_Equipment_MultResultEquip.h"

#include "engine/ui/Text.h"
#include "heroine/EnhanceRepeatParts.h"
#include "model/Data_Equipment.h"

namespace
{

using enhance_repeat::ResultOf;
using enhance_repeat::Write;

} // namespace

void UICharacterInfo_Equipment_MultResultEquip::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultEquip::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result || !result->CurrentEquipment)
        return;
    Write(PreLevel, result->PreEquipLevel);
    Write(CurLevel, result->CurrentEquipment->Level);
    // Sent only after both levels are written, since the reset ends the run they describe. A
    // result without a piece returns above and sends no reset from here.
    SendMessage(MessageID::Event_CharacterInfo_Equipment_MultResetInfo, result->CurrentEquipment);
}
