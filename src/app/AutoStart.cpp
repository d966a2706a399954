#include "app/AutoStart.h"

#ifdef GC_DEV_TOOLS

namespace
{
bool g_guest = false;
}

void AutoStart::SetGuest(bool guest)
{
    g_guest = guest;
}

bool AutoStart::Guest()
{
    return g_guest;
}

void AutoStart::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Logo_DirectionEnd);
}

void AutoStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Logo_DirectionEnd)
        SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}

#endif
