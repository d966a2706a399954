#pragma once
// The stand-in of the platform web view: a page placed over a screen rectangle.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace platform
{

/// Records what the game asks of a web view; the page that owns it draws the stand-in, a
/// labelled rectangle with the page's address. Only https addresses load: any other scheme
/// (file:, javascript:, data:, …) is refused with one error line and leaves no page, so
/// addresses sent by the server cannot reach local files or run scripts.
class WebView : public engine::Component
{
public:
    struct Call
    {
        std::string name;     // "SetFrame", "Load", "Show", "SetBackButtonEnabled"
        std::string argument; // the address, "fade=0 edge=0 0.4", "0" …
        bool operator==(const Call&) const = default;
    };

    static bool IsAllowedUrl(std::string_view url);

    /// The rectangle the page covers, in screen pixels.
    void SetFrame(engine::Rect frame);
    /// false for a refused address; the page shown before stays.
    bool Load(std::string_view url);
    void Show(bool fade, bool edgeTransition, float duration);
    void SetBackButtonEnabled(bool enabled);

    const std::string& Url() const { return _url; }
    bool IsShown() const { return _shown; }
    engine::Rect Frame() const { return _frame; }
    const std::vector<Call>& Calls() const { return _calls; }

private:
    std::vector<Call> _calls;
    std::string _url;
    engine::Rect _frame;
    bool _shown = false;
};

} // namespace platform
