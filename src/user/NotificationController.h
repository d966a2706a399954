#pragma once
// The phone's local notifications, scheduled when the player leaves the game.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/MessageListener.h"

class Data_Option;
class Data_User;

/// When the game loses the focus, schedules a notification for each thing that will be
/// ready while the player is away (stamina full, an exploration or a recruit done, the lunch
/// and dinner stamina gifts, absence reminders, the next reindeer race, the random shop),
/// each group behind one switch of the options; when the game gets the focus back, cancels
/// them all. Does nothing until the first login sequence ended.
///
/// The gift reminders and the race event's window follow the server clock; the absence, race
/// and random-shop delays count from the device's local clock.
class NotificationController : public MessageListener
{
public:
    static constexpr std::string_view CategoryID = "notification.category.vt";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Schedules `stringKey`'s text after `second` seconds; nothing below 1 second.
    void SetNotification(std::string_view stringKey, int64_t second);

    /// Seconds until the heart counter is full: the time to the next charge, then one full
    /// interval for each further charge. A charge brings `amount` points (at least 1).
    static int64_t HeartFullSeconds(int32_t value, int32_t maxValue, int32_t remainingTime,
                                    int32_t intervalSecond, int32_t amount);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetMovePower();
    void SetSearchComplete();
    void SetValkyrieRecruit();
    void SetSystemAlarm();
    void SetRudolfRace();
    void SetRandomShop();

    bool _enable = false;
    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<Data_Option> _optionData;
};
