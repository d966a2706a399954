#include "stage/UIStage_Window.h"

#include "engine/GameObject.h"

void UIStage_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Stage_Back);
    AddListener(MessageID::Event_Stage_Info);
}

void UIStage_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Stage_Back && msgID != MessageID::Event_Stage_Info)
        return;
    const bool list = msgID == MessageID::Event_Stage_Back;
    if (ListWindow)
        ListWindow->SetActive(list);
    if (StageWindow)
        StageWindow->SetActive(!list);
}
