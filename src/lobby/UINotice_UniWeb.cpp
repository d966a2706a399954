/*
 * Gives one notice a web view and a drawn page, in a routine that outlives the call that starts
 * it. BeginSetNotice hands the notice to SetNotice, which adds the view, waits a frame, then loads
 * the address, draws the page, records the id and reports to the board.
 */
#include "lobby/UINotice_UniWeb.h"

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "net/NoticeInfo.h"
#include "platform/WebView.h"
#include "ui/UIWebPage.h"

void UINotice_UniWeb::BeginSetNotice(std::shared_ptr<const Network::NoticeInfo> info)
{
    StartRoutine(SetNotice(std::move(info)));
}

platform::WebView* UINotice_UniWeb::WebView() const
{
    return _webView.Get();
}

void UINotice_UniWeb::DrawPage(const std::string& url)
{
    // The web view's page: drawn over ImageRect by the client's HTML renderer.
    engine::GameObject* parent = ImageRect ? &ImageRect->GameObject() : &GameObject();
    engine::GameObject* page = engine::GameObject::Create("WebViewPage", parent);
    engine::ui::RectTransform::Of(*page).StretchToParent();
    page->AddComponent<UIWebPage>()->Open(url);
}

engine::Routine UINotice_UniWeb::SetNotice(std::shared_ptr<const Network::NoticeInfo> info)
{
    _info = info;
    _webView = GameObject().AddComponent<platform::WebView>();
    co_await engine::NextFrame();
    // The view is held by a Ref, so it is tested after the wait; a null notice ends here too, with
    // nothing recorded or sent.
    if (!_webView || !info)
        co_return;
    if (ImageRect)
        _webView->SetFrame(ImageRect->ScreenRect());
    // A refused address leaves no page; the notice still counts as shown.
    if (_webView->Load(info->content_url))
    {
        _webView->Show(false, false, 0.4f);
        DrawPage(_webView->Url());
    }
    _webView->SetBackButtonEnabled(false);
    // The test keeps an id from being listed twice when its notice is opened again.
    if (!SaveManager::ContainsStringListItem(SaveManager::Key::ReadNotice, info->_id))
        SaveManager::AddStringListItem(SaveManager::Key::ReadNotice, info->_id);
    SendMessage(MessageID::Event_Notice_OpenNotice);
}
