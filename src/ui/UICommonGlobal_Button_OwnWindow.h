#pragma once
// A top-bar button that opens its own window and is off while that window is shown.

#include <string>

#include "ui/UIButtonBase.h"

/// Any window hiding switches the button on; a window showing switches it off when it is the
/// button's own window and on otherwise. A tap while on opens the window.
class UICommonGlobal_Button_OwnWindow : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsOn() const { return _enable; }

protected:
    UICommonGlobal_Button_OwnWindow(MessageID openMessage, std::string windowName)
        : _openMessage(openMessage), _windowName(std::move(windowName))
    {
    }
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    MessageID _openMessage;
    std::string _windowName;
    bool _enable = true;
};

/// Opens the achievement window.
class UICommonGlobal_Button_Achievement : public UICommonGlobal_Button_OwnWindow
{
public:
    UICommonGlobal_Button_Achievement() : UICommonGlobal_Button_OwnWindow(MessageID::Call_UI_Push, "UIAchievement") {}
};

/// Opens the mail popup.
class UICommonGlobal_Button_Mail : public UICommonGlobal_Button_OwnWindow
{
public:
    UICommonGlobal_Button_Mail() : UICommonGlobal_Button_OwnWindow(MessageID::Call_UI_Push_Popup, "UIMail") {}
};
