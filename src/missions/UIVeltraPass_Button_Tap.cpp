/*
 * A click only broadcasts the button's tab. The look changes when that message arrives, so the
 * clicked button and its neighbours all update from the same event.
 */
#include "missions/UIVeltraPass_Button_Tap.h"

void UIVeltraPass_Button_Tap::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

void UIVeltraPass_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_VeltraPath_OnClick_Tap);
}

void UIVeltraPass_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_VeltraPath_OnClick_Tap)
        return;
    const auto* tap = data.As<UIVeltraPassTap>();
    // A payload of another type leaves both looks as they are.
    if (tap == nullptr)
        return;
    if (Enable)
        Enable->SetActive(*tap == ButtonTap);
    if (Normal)
        Normal->SetActive(*tap != ButtonTap);
}

void UIVeltraPass_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_VeltraPath_OnClick_Tap, ButtonTap);
}
