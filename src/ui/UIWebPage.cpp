/*
 * Downloads a page, lays it out and rebuilds it as a tree of UI objects under one child named
 * "Page". Open starts the download, Update polls it, and Finish either draws the error message or
 * keeps the HTML, lays it out and asks for the pictures. Lay is the common path for every later
 * change: a new font, a new width or an arrived picture runs the layout again from the stored
 * HTML, and Draw then replaces the old tree with a new one.
 */
#include "ui/UIWebPage.h"

#include <algorithm>

#include "core/LogManager.h"
#include "core/Msg_WebImage.h"
#include "game/FontAsset.h"
#include "game/WebImageController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ImageStore.h"
#include "engine/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/HttpDownload.h"
#include "platform/ImageBytes.h"
#include "platform/WebView.h"

namespace
{
constexpr const char* PageObjectName = "Page";

// A child of `parent` covering `rect` (page pixels from the top left).
engine::GameObject* PlacedChild(const std::string& name, engine::GameObject& parent, const engine::Rect& rect)
{
    // Anchor and pivot both sit at the parent's top left corner, where y grows upwards, so the
    // page's downward y is negated: a rect at x 10, y 20 is placed at (10, -20).
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto& transform = engine::ui::RectTransform::Of(*object);
    transform.SetAnchors({0, 1}, {0, 1});
    transform.SetPivot({0, 1});
    transform.SetAnchoredPosition({rect.x, -rect.y});
    transform.SetSizeDelta({rect.width, rect.height});
    return object;
}
} // namespace

// Constructor and destructor are defined here because the header merely declares HttpDownload, and
// the unique_ptr needs the full type to delete it.
UIWebPage::UIWebPage() = default;
UIWebPage::~UIWebPage() = default;

void UIWebPage::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Font_ChangedFont);
    AddListener(MessageID::Response_Font_FontResource);
}

void UIWebPage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Font_ChangedFont && msgID != MessageID::Response_Font_FontResource)
        return;
    // The same font again causes no new layout. While no page is loaded the name is just stored,
    // and the next Lay or Draw picks it up.
    if (auto font = data.As<FontAsset>(); font && font->Name != _font)
    {
        _font = font->Name;
        if (_loaded)
            Lay();
    }
}

void UIWebPage::Start()
{
    MessageListener::Start();
    SendMessageImmediate(MessageID::Request_Font_FontResource);
}

void UIWebPage::Open(const std::string& url)
{
    _url = url;
    _html.clear();
    _page = {};
    _sizes.clear();
    _loaded = _failed = false;
    _laidWidth = -1.0f;
    if (engine::GameObject* old = GameObject().Find(PageObjectName))
        engine::GameObject::Destroy(old);
    // An address that is not allowed fails at once, before a download is created for it.
    if (!platform::WebView::IsAllowedUrl(url))
    {
        _failed = true;
        Draw();
        return;
    }
    platform::HttpDownload::Options options;
    options.maxBytes = MaxPageBytes;
    options.caFile = WebImageController::TrustAnchors();
    options.httpsOnly = true;
    options.timeoutSeconds = 20;
    _download = std::make_unique<platform::HttpDownload>(url, options);
    // A download can be done as soon as it is constructed, and is then finished here without
    // waiting for Update.
    if (_download->Done())
        Finish();
}

void UIWebPage::Update()
{
    MessageListener::Update();
    if (_download && _download->Poll())
        Finish();
    // A page laid out before its rectangle had its size follows it.
    if (_loaded && engine::ui::RectTransform::Of(GameObject()).Size().x != _laidWidth)
        Lay();
}

void UIWebPage::Finish()
{
    // Taking the download out of the member leaves it null, so Update does not finish the same
    // download twice.
    std::unique_ptr<platform::HttpDownload> download = std::move(_download);
    if (!download->Succeeded())
    {
        LogManager::LogError("UIWebPage: the page " + _url + " could not be loaded: " + download->Error());
        _failed = true;
        Draw();
        return;
    }
    _html.assign(download->Body().begin(), download->Body().end());
    _loaded = true;
    Lay();
    // Has to follow Lay, because the list of picture addresses comes from the laid-out page.
    RequestPictures();
}

void UIWebPage::Lay()
{
    const float width = engine::ui::RectTransform::Of(GameObject()).Size().x;
    // Remembered so that Update lays the page out again when the width changes. A change of height
    // alone needs no new layout, as the page object stretches with its parent.
    _laidWidth = width;
    engine::Engine* engine = engine::Engine::Current();
    const std::string font = _font;
    const platform::HtmlPage::Measure measure = [engine, font](std::string_view text, int size, bool bold) {
        // Without an engine the width is estimated from the byte count: 10 bytes at size 20 give
        // 10 * 20 * 0.55 = 110.
        if (engine == nullptr)
            return static_cast<float>(text.size()) * static_cast<float>(size) * 0.55f;
        return engine->Renderer().MeasureText(text, engine::TextStyle{font, size, bold}).x;
    };
    // The width is raised to at least 1, so a rectangle that has no size yet still gives a valid
    // layout, which Update replaces once the real width is known.
    _page = platform::HtmlPage::Layout(_html, _url, static_cast<int>(std::max(1.0f, width)), measure, _sizes);
    Draw();
}

void UIWebPage::RequestPictures()
{
    engine::Ref<UIWebPage> self(this);
    for (const std::string& url : _page.Images())
    {
        // An address that appears twice on a page is asked for once; both places find the texture
        // under the same address.
        if (std::find(_requested.begin(), _requested.end(), url) != _requested.end())
            continue;
        _requested.push_back(url);
        auto request = std::make_shared<Msg_WebImage>();
        request->URL = url;
        // The answer may come after this object is gone, so the Ref is tested first. An empty
        // texture name or bytes without a readable image header leave the page as it is. Otherwise
        // the picture's real size goes into _sizes, which the new layout takes into account.
        request->CallBack = [self, url](std::string texture) {
            if (!self || texture.empty())
                return;
            const auto bytes = engine::ImageStore::Find(texture);
            const auto header = bytes ? platform::ImageBytes::Read(*bytes) : std::nullopt;
            if (!header)
                return;
            self->_textures[url] = texture;
            self->_sizes[url] = {static_cast<int>(header->width), static_cast<int>(header->height)};
            self->Lay();
        };
        SendMessage(MessageID::Request_Web_Image, engine::Payload(std::shared_ptr<const Msg_WebImage>(request)));
    }
}

void UIWebPage::Draw()
{
    if (engine::GameObject* old = GameObject().Find(PageObjectName))
        engine::GameObject::Destroy(old);
    engine::GameObject* page = engine::GameObject::Create(PageObjectName, &GameObject());
    engine::ui::RectTransform::Of(*page).StretchToParent();
    page->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(236, 238, 242));
    page->AddComponent<engine::ui::Mask>();
    if (_failed)
    {
        engine::GameObject* label = engine::GameObject::Create("Error", page);
        engine::ui::RectTransform::Of(*label).StretchToParent();
        auto* text = label->AddComponent<engine::ui::Text>();
        text->SetRichText(false);
        text->SetFont(_font);
        text->SetFontSize(22);
        text->SetColor(engine::Color::FromBytes(40, 44, 60));
        text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        text->SetText("This page could not be loaded.");
        return;
    }
    // One index runs over all paints, whatever their kind, so a box, a text and a picture in that
    // order become Box_0, Text_1 and Picture_2. A picture that is not drawn still uses up its
    // number.
    int index = 0;
    for (const platform::HtmlPaint& paint : _page.Paints())
    {
        const std::string name = std::to_string(index++);
        switch (paint.kind)
        {
        case platform::HtmlPaint::Kind::Fill:
            PlacedChild("Box_" + name, *page, paint.rect)->AddComponent<engine::ui::Image>()->SetColor(paint.colour);
            break;
        case platform::HtmlPaint::Kind::Text:
        {
            // Runs are laid out one by one; a little room keeps a run from wrapping again.
            engine::Rect rect = paint.rect;
            rect.width += 4.0f;
            auto* text = PlacedChild("Text_" + name, *page, rect)->AddComponent<engine::ui::Text>();
            text->SetRichText(false); // the page is outside text
            text->SetWrap(false);
            text->SetFont(_font);
            text->SetFontSize(paint.fontSize);
            text->SetColor(paint.colour);
            text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
            text->SetText(paint.text);
            break;
        }
        case platform::HtmlPaint::Kind::Image:
        {
            const auto texture = _textures.find(paint.image);
            if (texture == _textures.end())
                break; // not arrived (yet): the box stays empty, as a browser leaves it
            PlacedChild("Picture_" + name, *page, paint.rect)->AddComponent<engine::ui::RawImage>()->SetTexture(texture->second);
            break;
        }
        }
    }
    // Links come after all paints, so their buttons lie above the text and pictures they cover.
    // Their numbering starts again at Link_0.
    index = 0;
    for (const platform::HtmlLink& link : _page.Links())
    {
        engine::GameObject* object = PlacedChild("Link_" + std::to_string(index++), *page, link.rect);
        // Fully transparent, so the button covers the link's rectangle while the page beneath
        // stays visible.
        object->AddComponent<engine::ui::Image>()->SetColor(engine::Color::Clear());
        engine::Ref<UIWebPage> self(this);
        // The address is copied into the listener, because a later Lay replaces _page and the
        // links in it.
        object->AddComponent<engine::ui::Button>()->OnClick().AddListener([self, href = link.href] {
            if (!self)
                return;
            self->_opened.push_back(href);
            LogManager::Log("UIWebPage: opening a link in the platform browser");
            engine::Application::OpenURL(href);
        });
    }
}
