/*
 * Takes chosen pieces of one material back out, by tap or by holding. The count and rate come from
 * the choice messages for this ItemID; Remove caps the pieces at that count and sends them as a
 * negative change, leaving the stored count as it is until a message updates it. An enhance effect
 * hides the trigger object, and an automatic run keeps it hidden between effects.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnchantListCancel.h"

#include <algorithm>
#include <memory>

#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "core/Msg_UICharacter_Equipment_ItemSelected.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/Audio.h"

void UICharacterInfo_Equipment_Button_EnchantListCancel::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_Equipment_EnchantItem_RoadValue,
                         MessageID::Event_CharacterInfo_Equipment_EnchantItem_AllCancel,
                         MessageID::Event_CharacerInfo_Equipment_PressUnlock, MessageID::Event_EnhanceDirection_Begin,
                         MessageID::Event_EnhanceDirection_End, MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnchantListCancel::OnMessage(MessageID msgID, MessageListener* sender,
                                                                  const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_EnchantItem_RoadValue:
        // Messages for other ItemIDs are passed over; the rate is kept so that it can be sent back
        // with a removal.
        if (auto chosen = data.As<Msg_CharacterInfoEquipmentSelectionItem>(); chosen && chosen->ItemID == ItemID)
        {
            _hasCount = chosen->Count;
            _targetRate = chosen->Rate;
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_EnchantItem_AllCancel:
        // None of the material is chosen any more: a later press must not put back the old count.
        _hasCount = 0;
        _hold.Reset();
        break;
    case MessageID::Event_CharacerInfo_Equipment_PressUnlock:
        _hold.Reset();
        break;
    case MessageID::Event_EnhanceDirection_Begin:
        if (TriggerBtn)
            TriggerBtn->SetActive(false);
        break;
    case MessageID::Event_EnhanceDirection_End:
        // In a run the object stays hidden past this point; the message ending the run shows it.
        if (TriggerBtn && !_autoMode)
            TriggerBtn->SetActive(true);
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        // A run chooses its own materials.
        if (_hasCount > 0)
            Remove(_hasCount);
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        if (TriggerBtn)
            TriggerBtn->SetActive(true);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnchantListCancel::Remove(int32_t pieces)
{
    // A hold step may exceed what is left: asked for 10 with 4 chosen, 4 are removed and the
    // change sent is -4.
    pieces = std::min(pieces, _hasCount);
    if (pieces <= 0)
    {
        // Nothing is left to remove, so the hold is dropped rather than repeating to no effect.
        _hold.Reset();
        return;
    }
    auto selected = std::make_shared<Msg_UICharacter_Equipment_ItemSelected>();
    selected->ItemID = ItemID;
    // This is the count before the removal, and GetCount carries the change: 1 taken from 4 is
    // sent as 4 and -1.
    selected->Count = _hasCount;
    selected->Rate = _targetRate;
    selected->GetCount = -pieces;
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_EnhanceItem, selected);
}

void UICharacterInfo_Equipment_Button_EnchantListCancel::OnPress()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    _hold.Press();
}

void UICharacterInfo_Equipment_Button_EnchantListCancel::OnRelease()
{
    // A message may have reset the hold since the press, and then the release does nothing.
    if (!_hold.Pressed())
        return;
    if (const int32_t tap = _hold.Release())
        Remove(tap);
}

void UICharacterInfo_Equipment_Button_EnchantListCancel::Update()
{
    UIButtonBase::Update();
    if (const int32_t step = _hold.Update(engine::Time::DeltaTime()))
        Remove(step);
}
