#pragma once

#include "core/MessageListener.h"
#include "engine/Ref.h"

class UserController;

/// Signs the test scene in with the usual sign-in: asks the server settings, then signs in as
/// the title's touch does (a guest, or the stored account), which runs the login sequence.
class Test_Controller : public MessageListener
{
public:
    engine::Ref<UserController> UserControllerRef;

protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Start() override;

private:
    bool _signedIn = false;
};
