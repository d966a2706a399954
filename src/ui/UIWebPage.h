#pragma once
// A web page drawn inside a rectangle of the screen: the web view's page.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "platform/HtmlPage.h"

namespace platform
{
class HttpDownload;
}

/// Fetches an https page and draws it inside its object's rectangle, laid out by the HTML
/// renderer in the client's chosen font: background and border boxes as images of their
/// colour, text as labels with markup off, pictures as raw images fetched through the web
/// image requests (the page is laid out again as each arrives), and each link as a button
/// that opens its address in the platform browser. The page is not scrolled: what runs past
/// the rectangle is clipped. A page that cannot be fetched logs one error line and shows a
/// short message in its place.
class UIWebPage : public MessageListener
{
public:
    /// The largest page body accepted.
    static constexpr size_t MaxPageBytes = 2u * 1024u * 1024u;

    /// Starts fetching `url` (https only); the page drawn before goes.
    void Open(const std::string& url);
    const std::string& Url() const { return _url; }
    /// The page's title, empty until loaded.
    const std::string& Title() const { return _page.Title(); }
    bool IsLoaded() const { return _loaded; }
    bool Failed() const { return _failed; }
    /// Addresses opened through the page's links, in order.
    const std::vector<std::string>& OpenedLinks() const { return _opened; }

    UIWebPage();
    ~UIWebPage() override;

protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Start() override;
    void Update() override;

private:
    void Finish();
    void Lay();
    void Draw();
    void RequestPictures();

    std::string _url;
    std::string _html;
    std::string _font;
    std::unique_ptr<platform::HttpDownload> _download;
    platform::HtmlPage _page;
    std::map<std::string, platform::HtmlPage::Size> _sizes;
    std::map<std::string, std::string> _textures; // picture address -> texture name
    std::vector<std::string> _requested;
    std::vector<std::string> _opened;
    float _laidWidth = -1.0f;
    bool _loaded = false;
    bool _failed = false;
};
