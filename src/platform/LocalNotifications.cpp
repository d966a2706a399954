#include "platform/LocalNotifications.h"


#include <nlohmann/json.hpp>

#include "platform/JsonLineLog.h"

namespace platform
{

namespace
{
std::unique_ptr<LocalNotifications>& Slot()
{
    // Built on first use, so Current works before any SetCurrent, even during static
    // initialisation.
    static std::unique_ptr<LocalNotifications> current = std::make_unique<RecordingLocalNotifications>();
    return current;
}

const char* KindName(LocalNotificationCall::Kind kind)
{
    switch (kind)
    {
    case LocalNotificationCall::Kind::Initialize:
        return "initialize";
    case LocalNotificationCall::Kind::Schedule:
        return "schedule";
    case LocalNotificationCall::Kind::CancelAll:
        return "cancel_all";
    }
    return "?";
}
} // namespace

std::string LocalNotificationCall::ToJsonLine() const
{
    // The ordered variant writes keys as inserted, so "call" comes first instead of being sorted
    // by name.
    nlohmann::ordered_json json;
    json["call"] = KindName(kind);
    if (kind == Kind::Schedule)
    {
        json["category"] = category;
        json["title"] = title;
        json["body"] = body;
        json["delay"] = delaySeconds;
    }
    // Titles are the game's texts; a broken byte must not stop the line from being written.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalNotifications& LocalNotifications::Current() { return *Slot(); }

void LocalNotifications::SetCurrent(std::unique_ptr<LocalNotifications> notifications)
{
    // The previous service is destroyed here, so a reference taken earlier from Current must not
    // be used afterwards.
    Slot() = notifications ? std::move(notifications) : std::make_unique<RecordingLocalNotifications>();
}

void RecordingLocalNotifications::Initialize() { Record({LocalNotificationCall::Kind::Initialize, {}, {}, {}, 0}); }

void RecordingLocalNotifications::Schedule(const std::string& category, const std::string& title,
                                           const std::string& body, int64_t delaySeconds)
{
    Record({LocalNotificationCall::Kind::Schedule, category, title, body, delaySeconds});
}

void RecordingLocalNotifications::CancelAll() { Record({LocalNotificationCall::Kind::CancelAll, {}, {}, {}, 0}); }

void RecordingLocalNotifications::Record(LocalNotificationCall call)
{
    // Logged before the move, which may leave the strings of `call` empty.
    AppendJsonLine(_logFile, call.ToJsonLine());
    _calls.push_back(std::move(call));
}

} // namespace platform
