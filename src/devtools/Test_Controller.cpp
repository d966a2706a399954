#include "devtools/Test_Controller.h"

#include "core/MessageManager.h"

// ---- Test_Controller ----

void Test_Controller::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Init_LoadedStaticData);
    AddListener(MessageID::Event_Net_UpdateServerURL);
}

void Test_Controller::Start()
{
    MessageListener::Start();
}

void Test_Controller::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Init_LoadedStaticData:
        // The request queue learns the server's address from its settings first.
        SendMessage(MessageID::Call_Net_ServerSetting);
        break;
    case MessageID::Event_Net_UpdateServerURL:
        // The title's touch: the stored account's login, or a new guest's first. A run with no
        // stored account has nothing that the login alone could sign in with.
        if (_signedIn)
            break;
        _signedIn = true;
        SendMessage(MessageID::Event_Logo_DirectionEnd);
        SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
        break;
    default: break;
    }
}
