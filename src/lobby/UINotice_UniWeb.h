#pragma once
// One notice page: a web view over a rectangle of the screen.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine::ui
{
class RectTransform;
}
namespace Network
{
struct NoticeInfo;
}
namespace platform
{
class WebView;
}

/// Loads a notice's page into a web view of its own one frame after it is asked to, marks
/// the notice read (ReadNotice) and tells the board (Event_Notice_OpenNotice).
class UINotice_UniWeb : public MessageListener
{
public:
    engine::Ref<engine::ui::RectTransform> ImageRect;

    /// Starts the load; the page belongs to this object from then on.
    void BeginSetNotice(std::shared_ptr<const Network::NoticeInfo> info);

    const std::shared_ptr<const Network::NoticeInfo>& Info() const { return _info; }
    platform::WebView* WebView() const;

private:
    void DrawPage(const std::string& url);
    engine::Routine SetNotice(std::shared_ptr<const Network::NoticeInfo> info);

    std::shared_ptr<const Network::NoticeInfo> _info;
    engine::Ref<platform::WebView> _webView;
};
