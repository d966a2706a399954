/*
 * Shows the gold cost of an enhancement and sends the enhance request on a click. An enhance
 * record refreshes the cost, the gold image and the marker, using the user data held at that
 * moment. The start and end of the effect lock and unlock the button, while an automatic run keeps
 * it locked from its first effect until the run ends. The click relies on the marker to tell
 * whether it may go ahead.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Enhance.h"

#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "heroine/EnhancePopupParts.h"
#include "heroine/InputEnhanceData.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"

namespace
{

using enhance_popup::GoldHeld;

} // namespace

void UICharacterInfo_Equipment_Button_Enhance::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue, MessageID::Event_EnhanceDirection_Begin,
                         MessageID::Event_EnhanceDirection_End, MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance, MessageID::Event_CharacterInfo_UserData})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_Enhance::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        if (auto record = data.As<InputEnhanceData>())
        {
            const int32_t gold = GoldHeld(_userData);
            if (UIMaterialString* value = GoldValue.Get())
                value->SetCost(record->UseGold, gold);
            if (UIMaterialImage* image = GoldButtonImage.Get())
                image->Set(gold >= record->UseGold);
            // Adds up pieces over the materials: 2 of one and 3 of another make 5, so the marker
            // hides; with none it shows.
            int32_t chosen = 0;
            for (const auto& [id, count] : *record->_AddEnhance)
                chosen += count;
            // The marker must stay up while the effect runs, so a record arriving then updates the
            // gold alone.
            if (!_effect && Disable)
                Disable->SetActive(chosen < 1);
        }
        break;
    case MessageID::Event_EnhanceDirection_Begin:
        if (Disable)
            Disable->SetActive(true);
        SetButtonEnable(false);
        _effect = true;
        break;
    case MessageID::Event_EnhanceDirection_End:
        // In a run the lock stays on between attempts; the message ending the run lifts it.
        if (_autoMode)
            break;
        // The button works again but the marker stays up until a record reports chosen material,
        // so a click before that gives the toast.
        if (Disable)
            Disable->SetActive(true);
        SetButtonEnable(true);
        _effect = false;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        if (Disable)
            Disable->SetActive(false);
        SetButtonEnable(true);
        // The end of the effect left this set during the run; if it stayed so, records could no
        // longer switch the marker.
        _effect = false;
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_Enhance::OnClickImpl()
{
    if (Disable && Disable->ActiveSelf())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText("Equipmentenhancement_rate_0percent_msg"));
        return;
    }
    SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_Enhance);
}
