#pragma once
// The UI test scene's player model: a built-in account fed to every screen shown, no server.

#include <memory>

#include "core/MessageListener.h"

class Data_User;

/// Holds a player model made from two built-in replies (a login reply and a heroes reply of
/// a sample level-26 guest, a fixture of this client's own content with no real ids or
/// credentials) and gives it to every screen: when its scene starts and whenever a screen
/// reports `Event_UI_Showed`, it posts `Event_Info_UserData` with the model.
class Test_UITest : public MessageListener
{
public:
    /// The built-in replies' JSON texts.
    static const char* LoginReply();
    static const char* HeroesReply();

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

protected:
    void AwakeImpl() override;
    void Start() override;
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    void Fill();

    std::shared_ptr<Data_User> _userData;
    bool _filled = false;
};
