/*
 * Keeps the heroine from each heroine message that carries one; no click handling is added to the
 * base button.
 */
#include "heroine/UICharacterInfo_Button_IllustMode.h"

#include "heroine/UICharacterInfo_Button_NextPrev.h"
#include "model/Data_Character_Valkyrie.h"

void UICharacterInfo_Button_IllustMode::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
}

void UICharacterInfo_Button_IllustMode::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload that holds no heroine leaves the kept one in place.
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData)
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrie = std::move(valkyrie);
}
