#pragma once
// The phone's local notification scheduler.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

/// One call the game made to the scheduler.
struct LocalNotificationCall
{
    enum class Kind
    {
        Initialize,
        Schedule,
        CancelAll
    };
    Kind kind = Kind::Initialize;
    std::string category; // Schedule only
    std::string title;
    std::string body;
    int64_t delaySeconds = 0;

    /// The call as one JSON object on one line.
    std::string ToJsonLine() const;
    bool operator==(const LocalNotificationCall&) const = default;
};

/// Schedules notifications that the system shows while the game is in the background. One
/// service is current for the process; until the client installs another, a recording
/// stand-in serves (a desktop has no notification scheduler the game could rely on).
class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;
    virtual void Initialize() = 0;
    virtual void Schedule(const std::string& category, const std::string& title, const std::string& body,
                          int64_t delaySeconds) = 0;
    /// Cancels every pending notification of the game.
    virtual void CancelAll() = 0;

    static LocalNotifications& Current();
    /// Installs `notifications`; null restores a fresh recording stand-in.
    static void SetCurrent(std::unique_ptr<LocalNotifications> notifications);
};

/// The stand-in: keeps every call in order; with a log file set, appends each as one JSON
/// line there too (a file that cannot be opened is skipped, the call is still kept).
class RecordingLocalNotifications final : public LocalNotifications
{
public:
    void Initialize() override;
    void Schedule(const std::string& category, const std::string& title, const std::string& body,
                  int64_t delaySeconds) override;
    void CancelAll() override;

    void SetLogFile(std::filesystem::path file) { _logFile = std::move(file); }
    const std::vector<LocalNotificationCall>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    void Record(LocalNotificationCall call);

    std::vector<LocalNotificationCall> _calls;
    std::filesystem::path _logFile;
};

} // namespace platform
