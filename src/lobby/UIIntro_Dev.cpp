/*
 * In development builds, passes waking, listening and messages straight to the base class; without
 * GC_DEV_TOOLS nothing here is built.
 */
#include "lobby/UIIntro_Dev.h"

#ifdef GC_DEV_TOOLS
void UIIntro_Dev::AwakeImpl()
{
    MessageListener::AwakeImpl();
}

void UIIntro_Dev::AddMessageListener()
{
    MessageListener::AddMessageListener();
}

void UIIntro_Dev::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
}

void UIIntro_Dev::OnClickChangeAccount() {}
#endif
