#include "lobby/UINotice_UniWeb.h"

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NoticeInfo.h"
#include "platform/WebView.h"

void UINotice_UniWeb::BeginSetNotice(std::shared_ptr<const Network::NoticeInfo> info)
{
    StartRoutine(SetNotice(std::move(info)));
}

platform::WebView* UINotice_UniWeb::WebView() const
{
    return _webView.Get();
}

void UINotice_UniWeb::DrawStandIn(const std::string& url)
{
    // Without a platform browser the page is a light rectangle over ImageRect that names its
    // address (server text: markup off).
    engine::GameObject* parent = ImageRect ? &ImageRect->GameObject() : &GameObject();
    engine::GameObject* page = engine::GameObject::Create("WebViewPage", parent);
    engine::ui::RectTransform::Of(*page).StretchToParent();
    page->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(236, 238, 242));
    engine::GameObject* label = engine::GameObject::Create("Url", page);
    engine::ui::RectTransform::Of(*label).StretchToParent();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetRichText(false);
    text->SetFontSize(22);
    text->SetColor(engine::Color::FromBytes(40, 44, 60));
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetText(url);
}

engine::Routine UINotice_UniWeb::SetNotice(std::shared_ptr<const Network::NoticeInfo> info)
{
    _info = info;
    _webView = GameObject().AddComponent<platform::WebView>();
    co_await engine::NextFrame();
    if (!_webView || !info)
        co_return;
    if (ImageRect)
        _webView->SetFrame(ImageRect->ScreenRect());
    // A refused address leaves no page; the notice still counts as shown.
    if (_webView->Load(info->content_url))
    {
        _webView->Show(false, false, 0.4f);
        DrawStandIn(_webView->Url());
    }
    _webView->SetBackButtonEnabled(false);
    if (!SaveManager::ContainsStringListItem(SaveManager::Key::ReadNotice, info->_id))
        SaveManager::AddStringListItem(SaveManager::Key::ReadNotice, info->_id);
    SendMessage(MessageID::Event_Notice_OpenNotice);
}
