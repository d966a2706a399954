#pragma once
// A platform button: a click asks the sign-in service, and the account reply of its own
// platform closes the popup, whoever asked for it and whether the button is shown or not, so
// any platform's reply closes it. A failed sign-in leaves the popup open.

#include "net/PacketID.h"
#include "ui/UIButtonBase.h"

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
