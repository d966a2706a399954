/*
 * Opens the enhancement popup for the current valkyrie and the selected piece. Messages store
 * both; a click, or a tutorial message while the first piece is selected, then pushes the popup
 * and sends the two behind it as delivery messages. Without a valkyrie nothing opens.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Enhance1.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"

void UICharacterInfo_Equipment_Button_Enhance1::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Call_Tutorial_Equipment_ShowEnhance);
}

void UICharacterInfo_Equipment_Button_Enhance1::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrie = std::move(valkyrie);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
            _equipment = std::move(equipment);
        break;
    case MessageID::Call_Tutorial_Equipment_ShowEnhance:
        // Compares pointers, so the selected piece must be the very object the valkyrie returns
        // for slot 0; an equal copy would not count.
        if (_valkyrie && _equipment && _equipment == _valkyrie->GetEquipment(0))
            OnClick();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_Enhance1::OnClickImpl()
{
    if (Disable && Disable->ActiveSelf())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText("Equipmentenhancement_rate_0percent_msg"));
        return;
    }
    if (!_valkyrie)
        return;
    // Nothing selected yet on the tab: the popup opens on the first piece.
    auto equipment = _equipment ? _equipment : _valkyrie->GetEquipment(0);
    // Order matters: the popup is pushed first so there is a window to receive what follows, then
    // comes the valkyrie, and last the piece.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_SetValkyrieData,
                                                            engine::Payload(_valkyrie)));
    // Slot 0 may give no piece either; the popup is then sent the valkyrie alone.
    if (equipment)
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
                                                                engine::Payload(equipment)));
}
