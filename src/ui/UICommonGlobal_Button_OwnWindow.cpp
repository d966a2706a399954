/*
 * Keeps one flag up to date from the window messages and lets it decide whether a tap sends the
 * stored open message with the window's name.
 */
#include "ui/UICommonGlobal_Button_OwnWindow.h"

void UICommonGlobal_Button_OwnWindow::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Event_UI_Hidden);
}

void UICommonGlobal_Button_OwnWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_UI_Hidden)
        _enable = true;
    else if (msgID == MessageID::Event_UI_Showed)
    {
        const auto* name = data.As<std::string>();
        // A payload that holds no string counts as some other window and switches the button on.
        _enable = name == nullptr || *name != _windowName;
    }
}

void UICommonGlobal_Button_OwnWindow::OnClickImpl()
{
    if (_enable)
        SendMessage(_openMessage, _windowName);
}
