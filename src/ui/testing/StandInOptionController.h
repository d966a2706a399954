#pragma once
// Test support: the options controller as the UI sees it.

#include <cstddef>
#include <memory>

#include "core/MessageListener.h"

class Data_Option;

namespace ui_testing
{

/// Answers Call_Option_Get by posting Event_Option_Data with its record, and counts the
/// sleep mode calls of the sleep screen.
class StandInOptionController : public MessageListener
{
public:
    StandInOptionController();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Posts the record, as after a change of the options.
    void Broadcast();

    std::shared_ptr<Data_Option> Option;
    size_t SleepModeOn = 0;
    size_t SleepModeOff = 0;

protected:
    void AddMessageListener() override;
};

} // namespace ui_testing
