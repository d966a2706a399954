#pragma once
// The event mission tracker's answer to the red-dot check.

#include <memory>

#include "core/MessageListener.h"

class Data_User;

/// Answers `Request_EventMission_RewardEnableCheck` at once with
/// `Response_EventMission_RewardEnableCheck`, carrying true when some event mission of the
/// player model is not complete and its value has reached the target of its
/// `Achievement_terms` row (a reward can be taken). It reads the user-state controller's
/// model, or else the model of the last user broadcast; without either it answers false.
class AchievementTermsController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Whether an event mission reward can be taken now.
    bool IsRewardEnable();

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_User> _userData;
};
