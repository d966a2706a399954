#include "platform/WebView.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/Log.h"

namespace platform
{

bool WebView::IsAllowedUrl(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    // A host must follow the scheme.
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

void WebView::SetFrame(engine::Rect frame)
{
    _frame = frame;
    _calls.push_back({"SetFrame", fmt::format("{} {} {} {}", frame.x, frame.y, frame.width, frame.height)});
}

bool WebView::Load(std::string_view url)
{
    if (!IsAllowedUrl(url))
    {
        engine::Log::Error("WebView: refused a page that is not https: " + std::string(url.substr(0, 80)));
        return false;
    }
    _url = std::string(url);
    _calls.push_back({"Load", _url});
    return true;
}

void WebView::Show(bool fade, bool edgeTransition, float duration)
{
    _shown = true;
    _calls.push_back({"Show", fmt::format("fade={} edge={} {}", fade ? 1 : 0, edgeTransition ? 1 : 0, duration)});
}

void WebView::SetBackButtonEnabled(bool enabled)
{
    _calls.push_back({"SetBackButtonEnabled", enabled ? "1" : "0"});
}

} // namespace platform
