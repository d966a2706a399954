/*
 * Turns the arrival of a heroine into a selection of her piece 0 and shows the name of whichever
 * piece is selected. It listens to the same click message that it sends, so the automatic choice
 * and a choice made elsewhere take one path to the name text.
 */
#include "heroine/UICharacterInfo_Equipment_first.h"

#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "tables/Table_Equipment.h"

void UICharacterInfo_Equipment_first::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
                         MessageID::Event_CharacterInfo_Equipment_Click_Equipment})
        AddListener(id);
}

void UICharacterInfo_Equipment_first::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrie = std::move(valkyrie);
            // Sent at once, so the handler below has stored the piece and set its name before this
            // case ends. Without a piece 0 nothing is sent.
            if (auto first = _valkyrie->GetEquipment(0))
                SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_Equipment, first);
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            if (engine::ui::Text* name = EquipmentName.Get(); name && _equipment->TableData())
                name->SetText(TextManager::Instance().GetText(_equipment->TableData()->equip_name));
        }
        break;
    default:
        break;
    }
}
