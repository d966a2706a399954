/*
 * Holds the process-wide current sheet and implements the recording one, which stores each share,
 * then answers at once or keeps the callback until Close.
 */
#include "platform/ShareSheet.h"

namespace platform
{

namespace
{
std::unique_ptr<ShareSheet>& Slot()
{
    static std::unique_ptr<ShareSheet> sheet = std::make_unique<RecordingShareSheet>();
    return sheet;
}
} // namespace

ShareSheet& ShareSheet::Current()
{
    return *Slot();
}

void ShareSheet::SetCurrent(std::unique_ptr<ShareSheet> sheet)
{
    Slot() = sheet ? std::move(sheet) : std::make_unique<RecordingShareSheet>();
}

void RecordingShareSheet::ShareText(std::string_view text, std::string_view subject, Done done)
{
    _shares.push_back(Share{std::string(text), std::string(subject)});
    if (_answerAtOnce)
    {
        if (done)
            done(_result);
        return;
    }
    _pending = std::move(done);
}

void RecordingShareSheet::Close(Result result)
{
    // Emptied before the call, so a callback that shares again can leave its own callback pending.
    Done done = std::move(_pending);
    _pending = nullptr;
    if (done)
        done(result);
}

} // namespace platform
