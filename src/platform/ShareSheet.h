#pragma once
// The platform's share sheet.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

/// The system's share sheet: hands a text to another application chosen by the player. The
/// sheet answers once, when it closes. One sheet is current for the process; until the
/// client installs the device's own, a recording stand-in serves.
class ShareSheet
{
public:
    enum class Result
    {
        Shared,
        Cancelled,
        Failed,
    };
    using Done = std::function<void(Result)>;

    virtual ~ShareSheet() = default;
    /// Shares `text` as a text share with `subject`; `done` runs once when the sheet closes
    /// (possibly within this call).
    virtual void ShareText(std::string_view text, std::string_view subject, Done done) = 0;

    static ShareSheet& Current();
    /// Installs `sheet`; null restores a fresh recording stand-in.
    static void SetCurrent(std::unique_ptr<ShareSheet> sheet);
};

/// The stand-in: records every share and answers with the scripted result, at once or when
/// the test closes the sheet.
class RecordingShareSheet final : public ShareSheet
{
public:
    struct Share
    {
        std::string text;
        std::string subject;
    };

    void ShareText(std::string_view text, std::string_view subject, Done done) override;

    /// The answer to the next shares; with `answerAtOnce` false the sheet stays open until
    /// Close.
    void Script(Result result, bool answerAtOnce = true)
    {
        _result = result;
        _answerAtOnce = answerAtOnce;
    }
    /// Closes an open sheet with `result`.
    void Close(Result result);
    bool IsOpen() const { return static_cast<bool>(_pending); }
    const std::vector<Share>& Shares() const { return _shares; }

private:
    std::vector<Share> _shares;
    Result _result = Result::Shared;
    bool _answerAtOnce = true;
    Done _pending;
};

} // namespace platform
