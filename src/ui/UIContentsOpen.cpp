/*
 * Hides the panels that are set, subscribes to one message and sends the close button's pop, each
 * after its base class's own step has run.
 */
#include "ui/UIContentsOpen.h"

#include "engine/GameObject.h"

void UIContentsOpen::AwakeImpl()
{
    MessageListener::AwakeImpl();
    for (const auto& content : Contents)
        if (content)
            content->SetActive(false);
}

void UIContentsOpen::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_ContentOpen_Set);
}

void UIContentsOpen_Button_Close::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Pop);
}
