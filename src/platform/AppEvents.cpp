/*
 * Turns events into single JSON lines and keeps the current logger in one function-local static
 * slot. SetCurrent replaces a null with a new recorder, so Current can dereference the slot
 * unchecked.
 */
#include "platform/AppEvents.h"


#include <nlohmann/json.hpp>

#include "platform/JsonLineLog.h"

namespace platform
{

namespace
{

std::unique_ptr<AppEvents>& CurrentLogger()
{
    static std::unique_ptr<AppEvents> current = std::make_unique<RecordingAppEvents>();
    return current;
}

} // namespace

std::string AppEvent::ToJsonLine() const
{
    nlohmann::ordered_json line;
    // ordered_json keeps insertion order; a repeated parameter name keeps its first position but
    // takes the last value.
    line["event"] = name;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
    {
        const std::string& key = parameter.first;
        std::visit([&values, &key](const auto& v) { values[key] = v; }, parameter.second);
    }
    line["parameters"] = std::move(values);
    line["value"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
    // Invalid UTF-8 becomes U+FFFD here, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AppEvents& AppEvents::Current()
{
    return *CurrentLogger();
}

void AppEvents::SetCurrent(std::unique_ptr<AppEvents> events)
{
    CurrentLogger() = events ? std::move(events) : std::make_unique<RecordingAppEvents>();
}

void RecordingAppEvents::LogEvent(AppEvent event)
{
    // Serialised first, because the move below empties the event.
    AppendJsonLine(_logFile, event.ToJsonLine());
    _events.push_back(std::move(event));
}

} // namespace platform
