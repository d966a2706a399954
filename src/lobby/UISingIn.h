#pragma once
// The sign-in popup of the title, "Popup_Sing_In", and its buttons.

#include "net/PacketID.h"
#include "ui/UIButtonBase.h"

/// The popup's name; the popup itself is its buttons.
struct UISingIn
{
    static constexpr const char* PopupName = "Popup_Sing_In";
};

/// A platform button: a click asks the sign-in service, and the account reply of its own
/// platform closes the popup, whoever asked for it and whether the button is shown or not, so
/// any platform's reply closes it. A failed sign-in leaves the popup open.
class UISingIn_PlatformButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    UISingIn_PlatformButton(MessageID call, Network::PacketID reply) : _call(call), _reply(reply) {}

    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    MessageID _call;
    Network::PacketID _reply;
};

class UISingIn_Button_Google : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Google();
};

/// Hidden when the popup starts.
class UISingIn_Button_Apple : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Apple();

protected:
    void AwakeImpl() override;
};

class UISingIn_Button_Facebook : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Facebook();
};

/// Closes the popup and starts the title's login road, on which the user-state controller
/// signs in as a guest.
class UISingIn_Button_Guest : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The exit question; the popup stays.
class UISingIn_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
