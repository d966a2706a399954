#pragma once
// The social platform's app-event logger.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform
{

/// One standard event as the game logs it: its name, its named parameters in the order
/// given (texts or whole numbers) and the optional value to sum.
struct AppEvent
{
    using Value = std::variant<std::string, int64_t>;

    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
    std::optional<double> valueToSum;

    /// The event as one JSON object on one line: {"event":…,"parameters":{…},"value":…}.
    std::string ToJsonLine() const;

    bool operator==(const AppEvent&) const = default;
};

/// The app-event logger of the social platform. One logger is current for the process;
/// until the client installs another, a recording stand-in serves. The client has no outside
/// transport for these events: the stand-in keeps them, and may also append each as one
/// JSON line to a file.
class AppEvents
{
public:
    virtual ~AppEvents() = default;
    virtual void LogEvent(AppEvent event) = 0;

    static AppEvents& Current();
    /// Installs `events`; null restores a fresh recording stand-in.
    static void SetCurrent(std::unique_ptr<AppEvents> events);
};

/// The stand-in: keeps every event in order; with a log file set, appends each as one JSON
/// line there too (a file that cannot be opened is skipped, the event is still kept).
class RecordingAppEvents final : public AppEvents
{
public:
    void LogEvent(AppEvent event) override;

    void SetLogFile(std::filesystem::path file) { _logFile = std::move(file); }
    const std::vector<AppEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<AppEvent> _events;
    std::filesystem::path _logFile;
};

} // namespace platform
