#include "platform/Analytics.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/JsonLineLog.h"

namespace platform
{

namespace
{

std::unique_ptr<Analytics>& Slot()
{
    static std::unique_ptr<Analytics> analytics = std::make_unique<RecordingAnalytics>();
    return analytics;
}

std::string_view KindName(AnalyticsEvent::Kind kind)
{
    switch (kind)
    {
    case AnalyticsEvent::Kind::Initialize:
        return "Initialize";
    case AnalyticsEvent::Kind::UserId:
        return "UserId";
    case AnalyticsEvent::Kind::Progression:
        return "Progression";
    case AnalyticsEvent::Kind::Resource:
        return "Resource";
    case AnalyticsEvent::Kind::Design:
        return "Design";
    case AnalyticsEvent::Kind::Ad:
        return "Ad";
    }
    return "";
}

} // namespace

std::string AnalyticsEvent::ToJsonLine() const
{
    nlohmann::ordered_json line;
    line["kind"] = KindName(kind);
    line["status"] = status;
    line["names"] = names;
    line["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    // Names come from server data in places: replace, never throw, on invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AnalyticsEvent::ToString() const
{
    std::string text(KindName(kind));
    if (!status.empty())
        text += " " + status;
    for (const std::string& name : names)
        text += " " + name;
    if (value)
        text += fmt::format(" ={}", *value);
    return text;
}

Analytics& Analytics::Current()
{
    return *Slot();
}

void Analytics::SetCurrent(std::unique_ptr<Analytics> analytics)
{
    Slot() = analytics ? std::move(analytics) : std::make_unique<RecordingAnalytics>();
}

void RecordingAnalytics::Record(AnalyticsEvent event)
{
    AppendJsonLine(_logFile, event.ToJsonLine());
    _events.push_back(std::move(event));
}

} // namespace platform
