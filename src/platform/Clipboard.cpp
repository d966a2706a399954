/*
 * Holds the current clipboard in one owning slot, filled with a recorder on first use.
 */
#include "platform/Clipboard.h"

namespace platform
{

namespace
{
std::unique_ptr<Clipboard>& ClipboardSlot()
{
    static std::unique_ptr<Clipboard> clipboard = std::make_unique<RecordingClipboard>();
    return clipboard;
}
} // namespace

Clipboard& Clipboard::Current()
{
    return *ClipboardSlot();
}

void Clipboard::SetCurrent(std::unique_ptr<Clipboard> clipboard)
{
    // Assigning destroys the previous clipboard, so references obtained earlier from Current
    // dangle.
    ClipboardSlot() = clipboard ? std::move(clipboard) : std::make_unique<RecordingClipboard>();
}

} // namespace platform
