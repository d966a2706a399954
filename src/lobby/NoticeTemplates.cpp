#include "lobby/NoticeTemplates.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UINoticeCheckPopup.h"
#include "lobby/UINoticePopup.h"
#include "lobby/UINotice_UniWeb.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

constexpr const char* CheckPopupTemplate = "UI/CommonUI/UINoticeCheckPopup";
constexpr const char* PageTemplate = "UI/CommonUI/UINotice_UniWeb";

void BuildPage(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* page = root.AddComponent<UINotice_UniWeb>();
    page->ImageRect = &RectTransform::Of(*Stretched("ImageRect", &root));
}

void BuildCheckPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    Panel(frame, FrameColor);
    auto* popup = root.AddComponent<UINoticeCheckPopup>();
    popup->ParentObject = Placed("Page", frame, {0.5f, 1}, {0, -270}, {860, 500});
    popup->WebView = PageTemplate;
    const ButtonParts stop = PushButton("Button_DailyStop", frame, {-150, 24}, NoColor);
    stop.label->SetText("Not today");
    popup->Button_DailyStop = stop.button;
    const ButtonParts close = PushButton("Button_Close", frame, {150, 24}, YesColor);
    close.label->SetText("Close");
    popup->Button_Close = close.button;
}

void BuildNoticePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* window = root.AddComponent<UINoticePopup>();
    window->Window = Stretched("Window", &root);
    window->NoticePopupObject = CheckPopupTemplate;
}

} // namespace

void RegisterNoticeTemplates()
{
    engine::Templates::Register(PageTemplate, BuildPage);
    engine::Templates::Register(CheckPopupTemplate, BuildCheckPopup);
    engine::Templates::Register("UI/SubUI/" + std::string(UINoticePopup::WindowName), BuildNoticePopup);
}
