#pragma once
// The analytics service: progression, resource, design and advertisement events.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

/// One call made to the analytics service, as the service received it.
struct AnalyticsEvent
{
    enum class Kind
    {
        Initialize,  // the service started
        UserId,      // names[0]: the custom user id
        Progression, // status: Start, Complete or Fail; names: one to three parts; value: the score
        Resource,    // status: Source or Sink; names: currency, item type, item id; value: the amount
        Design,      // names[0]: the event name; value: the optional value
        Ad,          // status: the action; names: ad type, network, placement
    };

    Kind kind = Kind::Design;
    std::string status;
    std::vector<std::string> names;
    std::optional<double> value;

    /// The event as one JSON object on one line: {"kind":…,"status":…,"names":[…],"value":…}.
    std::string ToJsonLine() const;
    /// Short form for tests and logs: "Progression Start Login", "Design Battle:AutoIn".
    std::string ToString() const;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The service the analytics facade reports to. One service is current for the process;
/// until the client installs another, a recording stand-in serves. The client has no
/// outside analytics transport: the stand-in keeps the events, and may also append each as
/// one JSON line to a file.
class Analytics
{
public:
    virtual ~Analytics() = default;
    virtual void Record(AnalyticsEvent event) = 0;

    static Analytics& Current();
    /// Installs `analytics`; null restores a fresh recording stand-in.
    static void SetCurrent(std::unique_ptr<Analytics> analytics);
};

/// The stand-in: keeps every event in order; with a log file set, appends each as one JSON
/// line there too (a file that cannot be opened is skipped, the event is still kept).
class RecordingAnalytics final : public Analytics
{
public:
    void Record(AnalyticsEvent event) override;

    void SetLogFile(std::filesystem::path file) { _logFile = std::move(file); }
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<AnalyticsEvent> _events;
    std::filesystem::path _logFile;
};

} // namespace platform
