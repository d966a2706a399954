#pragma once
// The system clipboard.

#include <memory>
#include <string>
#include <vector>

namespace platform
{

/// The system clipboard's text. One service is current for the process; until the client
/// installs the desktop's own (SDL's, in a windowed run), a recording stand-in serves, so a
/// headless run and the tests read back what was copied.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    /// Puts `text` (UTF-8) on the clipboard; false when the system refused it.
    virtual bool SetText(const std::string& text) = 0;

    static Clipboard& Current();
    /// Installs `clipboard`; null restores a fresh recording stand-in.
    static void SetCurrent(std::unique_ptr<Clipboard> clipboard);
};

/// Keeps every text it is given, in order (tests and headless runs).
class RecordingClipboard final : public Clipboard
{
public:
    bool SetText(const std::string& text) override
    {
        _texts.push_back(text);
        return true;
    }
    const std::vector<std::string>& Texts() const { return _texts; }
    /// The last text copied; empty before the first.
    std::string Text() const { return _texts.empty() ? std::string() : _texts.back(); }

private:
    std::vector<std::string> _texts;
};

} // namespace platform
