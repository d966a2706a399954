/*
 * Turns a click, or a message calling for an automatic choice, into one request to fill materials
 * up to a target rate. Earlier messages supply the two numbers the request carries, the target
 * percent and the current total rate. The click and the call share Choose, so both send the same
 * pair of messages. The busy and idle hooks switch the marker and the button together.
 */
#include "heroine/UICharacterInfo_Equipment_Button_AutoEnchant.h"

#include <memory>

#include "core/Msg_UICharacter_Equipment_AutoEnchant.h"
#include "engine/GameObject.h"
#include "heroine/InputEnhanceData.h"

void UICharacterInfo_Equipment_Button_AutoEnchant::AddMessageListener()
{
    EnhancePopupControl::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad);
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
    AddListener(MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance);
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    EnhancePopupControl::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad:
        if (const int32_t* percent = data.As<int32_t>())
            _settingPercent = *percent;
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        // Kept from the latest record, so a request reports the rate as of the last enhance value
        // received.
        if (auto record = data.As<InputEnhanceData>())
            _selectPer = record->RatebendObj.TotalRate;
        break;
    case MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance:
        Choose();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnClickImpl()
{
    Choose();
}

void UICharacterInfo_Equipment_Button_AutoEnchant::Choose()
{
    // The flag is sent ahead of the request, so its listeners hear of the automatic choice before
    // materials are asked for.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_AutoClickSet, true);
    auto choice = std::make_shared<Msg_UICharacter_Equipment_AutoEnchant>();
    choice->targetPer = static_cast<float>(_settingPercent);
    choice->currentPer = _selectPer;
    choice->ItemID = _defaultId;
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_AutoEnchant, choice);
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnBusy()
{
    if (Disable)
        Disable->SetActive(true);
    SetButtonEnable(false);
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnIdle()
{
    if (Disable)
        Disable->SetActive(false);
    SetButtonEnable(true);
}
