/*
 * Turns three messages into the hooks of a screen. The model is stored in _userData before its
 * hook runs, so a hook may read the member as well as its argument.
 */
#include "ui/UIBase.h"

#include "model/Data_User.h"

void UIBase::AwakeImpl()
{
    MessageListener::AwakeImpl();
}

void UIBase::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
}

void UIBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_InfoUpdate_UserData:
        _userData = data.As<Data_User>();
        UpdateUserData(_userData);
        break;
    case MessageID::Event_Info_UserData:
        // Once set, a further model message is dropped, even with a different model; only an
        // update replaces it.
        if (_setUserData)
            return;
        _userData = data.As<Data_User>();
        SetUserData(_userData);
        _setUserData = true;
        break;
    case MessageID::Event_UI_Show:
        // The window's name is not looked at: every screen not yet initialised starts now.
        if (!_init)
        {
            // Marked before the call, so that a show message delivered during Init does not start
            // it again.
            _init = true;
            Init();
        }
        break;
    default:
        break;
    }
}
