/*
 * Shows the gold cost of a calculation beside the gold held, rewriting one label whenever a
 * calculation message arrives.
 */
#include "heroine/UICharacterInfo_Equipment_GoldInfo.h"

#include "heroine/EnhancePopupParts.h"
#include "heroine/InputEnhanceData.h"
#include "ui/UIMaterialString.h"

namespace
{

using enhance_popup::GoldHeld;

} // namespace

void UICharacterInfo_Equipment_GoldInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
}

void UICharacterInfo_Equipment_GoldInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue)
        return;
    // The held gold is looked up at each message, so the pair is current as of that calculation. A
    // payload of another type or an unset label leaves the old text.
    if (auto record = data.As<InputEnhanceData>(); record && GoldValueText)
        GoldValueText->SetCost(record->UseGold, GoldHeld(_userData));
}
