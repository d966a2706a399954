/*
 * Keeps the row's player model current by taking it from the user-data event, after the base class
 * has seen the message; a payload that yields no model leaves the held one unchanged.
 */
#include "heroine/UICharacterInfo_Equipment_BaseButtonInfo.h"

#include "engine/GameObject.h"
#include "model/Data_User.h"

void UICharacterInfo_Equipment_BaseButtonInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Equipment_BaseButtonInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_UserData)
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
}
