#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIListVertical.h"

/// The season grade popup "UIMaze_SeasonInfo": the grades after the first; shows the rewards
/// of a claim and redraws.
class UIMazeMode_Popup_SeasonInfoList : public UIListVertical
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
};
