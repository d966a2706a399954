/*
 * Keeps the heroine that the two heroine messages carry, so the accessor returns the latest one. A
 * message whose payload is not a heroine leaves the earlier pointer in place; before the first one
 * it is null.
 */
#include "heroine/UICharacterInfo_Skill.h"

#include <charconv>
#include <utility>

#include "model/Data_Character_Valkyrie.h"

void UICharacterInfo_Skill::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Skill::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData || msgID == MessageID::Event_CharacterInfo_SetValkyrieData)
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrie = std::move(valkyrie);
}
