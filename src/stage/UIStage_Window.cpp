#include "stage/UIStage_Window.h"

#include <string>

#include "engine/GameObject.h"

void UIStage_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Stage_Back);
    AddListener(MessageID::Event_Stage_Info);
    AddListener(MessageID::Event_UI_Hidden);
}

void UIStage_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Nothing else brings the list half back once the stage window has been opened over the
    // screen: its close does, or the screen would stay empty under no window.
    const bool stageWindowClosed =
        msgID == MessageID::Event_UI_Hidden && data.ValueOr<std::string>({}) == StageReadyWindow;
    if (msgID != MessageID::Event_Stage_Back && msgID != MessageID::Event_Stage_Info && !stageWindowClosed)
        return;
    const bool list = msgID != MessageID::Event_Stage_Info;
    if (ListWindow)
        ListWindow->SetActive(list);
    if (StageWindow)
        StageWindow->SetActive(!list);
}
