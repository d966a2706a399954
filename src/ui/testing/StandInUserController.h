#pragma once
// Test support: the user-state controller as the UI sees it.

#include <cstddef>
#include <memory>

#include "core/MessageListener.h"

class Data_User;

namespace ui_testing
{

/// Holds one player model and hands it out as the user-state controller does: at once in
/// answer to Call_Info_EventUserData, posted after every Event_SceneChange_End, and posted as
/// Event_InfoUpdate_UserData by BroadcastUpdate (as after a server reply). It counts the
/// Call_User_CheckNewDay it hears.
class StandInUserController : public MessageListener
{
public:
    StandInUserController();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void BroadcastUpdate();

    std::shared_ptr<Data_User> User;
    size_t NewDayChecks = 0;

protected:
    void AddMessageListener() override;
};

} // namespace ui_testing
