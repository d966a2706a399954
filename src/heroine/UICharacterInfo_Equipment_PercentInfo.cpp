/*
 * Shows the success rate of a calculation, taking the record from the message and leaving the
 * wording to EnhanceCalcu.
 */
#include "heroine/UICharacterInfo_Equipment_PercentInfo.h"

#include "engine/ui/Text.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"

void UICharacterInfo_Equipment_PercentInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
}

void UICharacterInfo_Equipment_PercentInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue)
        return;
    // RateText builds the whole string, so this label follows the format used there. A payload of
    // another type or an unset label leaves the old text.
    if (auto record = data.As<InputEnhanceData>(); record && TotalRate)
        TotalRate->SetText(UICharacterInfo_Equipment_EnhanceCalcu::RateText(record->RatebendObj));
}
