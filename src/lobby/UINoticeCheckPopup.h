#pragma once
// One start-up notice popup: the page, "do not show again today" and close.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Button;
}
namespace Network
{
struct NoticeInfo;
}
class UINotice_UniWeb;

/// Shows one notice's page, built from the template `WebView` under `ParentObject` once the
/// popup is active with a notice set; until then it retries every frame.
class UINoticeCheckPopup : public MessageListener
{
public:
    engine::Ref<engine::ui::Button> Button_DailyStop;
    engine::Ref<engine::ui::Button> Button_Close;
    engine::Ref<engine::GameObject> ParentObject;
    std::string WebView;

    void Set(std::shared_ptr<const Network::NoticeInfo> notice);
    void Update() override;

    UINotice_UniWeb* Page() const { return _page.Get(); }

private:
    void CreateWeb();
    void OnClickDailyStop();

    bool _init = false;
    std::shared_ptr<const Network::NoticeInfo> _notice;
    engine::Ref<UINotice_UniWeb> _page;
};
