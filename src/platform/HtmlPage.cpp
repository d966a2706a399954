/*
 * Turns HTML into a flat record of rectangles, text runs, pictures and links by letting litehtml
 * do the layout and answering its callbacks. Layout parses, renders and then draws once over the
 * whole page, and the draw callbacks append to the page's paint list in drawing order, so later
 * paints lie over earlier ones. Links are gathered afterwards by walking the elements, whose boxes
 * exist only once rendered. Picture and link addresses go through Resolve against the current
 * base, and those it answers with an empty string are not recorded.
 */
#include "platform/HtmlPage.h"

#include <litehtml.h>

#include <algorithm>
#include <memory>
#include <set>

namespace platform
{

namespace
{
// The page's defaults: the elements a notice or terms page uses laid out as a browser
// would, in the client's colours (dark text on a light page).
constexpr const char* MasterStyle = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main, figure,
figcaption, li { display: block; }
head, script, style, title, link, meta { display: none; }
html { background-color: #eceef2; }
body { margin: 16px; color: #282c3c; font-size: 20px; line-height: 1.3; }
h1 { font-size: 30px; font-weight: bold; margin: 0 0 12px 0; }
h2 { font-size: 26px; font-weight: bold; margin: 12px 0 8px 0; }
h3 { font-size: 22px; font-weight: bold; margin: 10px 0 6px 0; }
p { margin: 0 0 10px 0; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
a { color: #2a5ab0; text-decoration: underline; }
ul, ol { margin: 0 0 10px 0; padding-left: 28px; }
li { display: list-item; list-style-type: disc; }
ol li { list-style-type: decimal; }
img { display: inline-block; }
hr { border-top: 1px solid #9aa0ae; margin: 8px 0; }
table { display: table; } tr { display: table-row; } td, th { display: table-cell; padding: 2px 6px; }
br { display: block; }
)";

// What a font handle points to. The family and italics are not kept, so text is measured and
// painted by size and weight alone.
struct Font
{
    int size = 16;
    bool bold = false;
    bool underline = false;
};

engine::Color ColourOf(const litehtml::web_color& c)
{
    return engine::Color::FromBytes(c.red, c.green, c.blue, c.alpha);
}

engine::Rect RectOf(const litehtml::position& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
            static_cast<float>(p.height)};
}

bool IsWebAddress(std::string_view url)
{
    return url.starts_with("https://") || url.starts_with("http://");
}
} // namespace

// Collects what litehtml lays out and draws into an HtmlPage.
class HtmlPageContainer : public litehtml::document_container
{
public:
    HtmlPageContainer(HtmlPage& page, std::string base, int width, const HtmlPage::Measure& measure,
                      const std::map<std::string, HtmlPage::Size>& sizes)
        : _page(page), _base(std::move(base)), _width(width), _measure(measure), _sizes(sizes)
    {
    }

    // The handle given to litehtml is the address of a Font that the container owns until it is
    // destroyed. Sizes below 1 are raised to 1, and weights from 600 up count as bold.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned int decoration,
                                   litehtml::font_metrics* fm) override
    {
        auto font = std::make_unique<Font>();
        font->size = std::max(1, size);
        font->bold = weight >= 600;
        font->underline = (decoration & litehtml::font_decoration_underline) != 0;
        if (fm)
        {
            // The line metrics come from the size alone, in whole pixels: size 20 gives height 24,
            // ascent 20, descent 4 and x-height 10.
            fm->height = font->size * 6 / 5;
            fm->ascent = font->size;
            fm->descent = fm->height - fm->ascent;
            fm->x_height = font->size / 2;
            // litehtml skips drawing spaces unless told otherwise; an underlined font needs them
            // drawn, or the line would break between words.
            fm->draw_spaces = font->underline;
        }
        _fonts.push_back(std::move(font));
        return reinterpret_cast<litehtml::uint_ptr>(_fonts.back().get());
    }
    // Nothing to free here: the fonts go with the container.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr hFont) override
    {
        const Font& font = FontOf(hFont);
        // Rounds to the nearest pixel, as litehtml lays out in whole pixels: 10.4 becomes 10 and
        // 10.5 becomes 11.
        return static_cast<int>(_measure(text, font.size, font.bold) + 0.5f);
    }
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override
    {
        const Font& font = FontOf(hFont);
        HtmlPaint paint;
        paint.kind = HtmlPaint::Kind::Text;
        paint.rect = RectOf(pos);
        paint.colour = ColourOf(color);
        paint.text = text;
        paint.fontSize = font.size;
        paint.bold = font.bold;
        _page._paints.push_back(std::move(paint));
        // The underline is a fill of its own, one pixel high on the bottom row of the text's box
        // and pushed after the text: a box at y 40 with height 24 gets it at y 63.
        if (font.underline)
            Fill({paint.rect.x, paint.rect.y + paint.rect.height - 1.0f, paint.rect.width, 1.0f}, ColourOf(color));
    }
    // 96 pixels and 72 points to the inch, in whole numbers: 12 pt is 16 px.
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override { return 20; }
    const char* get_default_font_name() const override { return "sans"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        const litehtml::position& p = marker.pos;
        // The marker is a filled square at least 4 px wide, centred in the box's height: a box 8
        // wide and 12 high gives side 8, moved down by 2.
        const float side = static_cast<float>(std::max(4, std::min(p.width, p.height)));
        Fill({static_cast<float>(p.x), static_cast<float>(p.y) + (static_cast<float>(p.height) - side) / 2, side, side},
             ColourOf(marker.color));
    }
    void load_image(const char* src, const char*, bool) override
    {
        // Only notes the address for the caller to fetch; the search keeps the list in page order
        // without repeats.
        const std::string url = HtmlPage::Resolve(_base, src ? src : "");
        if (!url.empty() && std::find(_page._images.begin(), _page._images.end(), url) == _page._images.end())
            _page._images.push_back(url);
    }
    void get_image_size(const char* src, const char*, litehtml::size& sz) override
    {
        // The sizes are looked up by resolved address, so the caller's keys must be in the form
        // that Images gives.
        const auto known = _sizes.find(HtmlPage::Resolve(_base, src ? src : ""));
        if (known == _sizes.end())
            return; // the element's width and height attributes size it
        sz.width = known->second.width;
        sz.height = known->second.height;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override
    {
        // Pictures come through here as well as CSS backgrounds. A named image records one picture
        // over the border box and no colour fill; an address that resolves to nothing records
        // nothing.
        if (!bg.image.empty())
        {
            const std::string url = HtmlPage::Resolve(_base, bg.image);
            if (!url.empty())
            {
                HtmlPaint paint;
                paint.kind = HtmlPaint::Kind::Image;
                paint.rect = RectOf(bg.border_box);
                paint.image = url;
                _page._paints.push_back(std::move(paint));
            }
            return;
        }
        if (bg.color.alpha > 0)
            Fill(RectOf(bg.border_box), ColourOf(bg.color));
    }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p, bool) override
    {
        const engine::Rect r = RectOf(p);
        // Each visible border becomes a filled strip along the inside of the box's edge. A 2 px
        // bottom border on a box at y 20 with height 100 fills from y 118 to 120.
        auto side = [this](const litehtml::border& border, engine::Rect rect) {
            if (border.width > 0 && border.style != litehtml::border_style_none &&
                border.style != litehtml::border_style_hidden)
                Fill(rect, ColourOf(border.color));
        };
        side(b.top, {r.x, r.y, r.width, static_cast<float>(b.top.width)});
        side(b.bottom, {r.x, r.y + r.height - static_cast<float>(b.bottom.width), r.width, static_cast<float>(b.bottom.width)});
        side(b.left, {r.x, r.y, static_cast<float>(b.left.width), r.height});
        side(b.right, {r.x + r.width - static_cast<float>(b.right.width), r.y, static_cast<float>(b.right.width), r.height});
    }
    void set_caption(const char* caption) override { _page._title = caption ? caption : ""; }
    void set_base_url(const char* base) override
    {
        // A <base> element moves the page's folder, never to another scheme.
        std::string resolved = HtmlPage::Resolve(_base, base ? base : "");
        // An empty result keeps the base as it was, so later relative addresses still have a web
        // address to resolve against.
        if (!resolved.empty())
            _base = std::move(resolved);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {} // never fetched
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override
    {
        client.x = 0;
        client.y = 0;
        client.width = _width;
        client.height = 10000;
    }
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = _width;
        media.height = media.device_height = 720;
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "en";
        culture.clear();
    }

    void Fill(engine::Rect rect, engine::Color colour)
    {
        HtmlPaint paint;
        paint.kind = HtmlPaint::Kind::Fill;
        paint.rect = rect;
        paint.colour = colour;
        _page._paints.push_back(std::move(paint));
    }

    // The links, found by walking the laid-out elements (pictures are drawn as backgrounds).
    void Collect(const litehtml::element::ptr& element)
    {
        // Goes depth first, so links come in document order. An anchor without a usable address
        // adds no link, but its children are still walked.
        if (!element)
            return;
        const char* tag = element->get_tagName();
        const std::string_view name = tag ? tag : "";
        if (name == "a")
        {
            const std::string href = HtmlPage::Resolve(_base, element->get_attr("href", ""));
            if (!href.empty())
                _page._links.push_back({Extent(element), href});
        }
        for (size_t i = 0; i < element->get_children_count(); ++i)
            Collect(element->get_child(static_cast<int>(i)));
    }

private:
    // An element's box; an inline element (a link's words) has none of its own, so its
    // parts' boxes together make it.
    static engine::Rect Extent(const litehtml::element::ptr& element)
    {
        const litehtml::position own = element->get_placement();
        if (own.width > 0 && own.height > 0)
            return RectOf(own);
        // The limits start inside out so that the first part with an area sets all four. Parts
        // from x 10 to 40 and 50 to 90 give left 10 and width 80; a link wrapped over two lines
        // gets one rectangle around both. With no such part right stays below left, and the
        // element's own box is returned.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (size_t i = 0; i < element->get_children_count(); ++i)
        {
            const engine::Rect part = Extent(element->get_child(static_cast<int>(i)));
            if (part.width <= 0 || part.height <= 0)
                continue;
            left = std::min(left, part.x);
            top = std::min(top, part.y);
            right = std::max(right, part.x + part.width);
            bottom = std::max(bottom, part.y + part.height);
        }
        return right > left ? engine::Rect{left, top, right - left, bottom - top} : RectOf(own);
    }

    const Font& FontOf(litehtml::uint_ptr handle) const
    {
        // A zero handle measures and paints as plain 16 px text.
        static const Font fallback;
        return handle ? *reinterpret_cast<const Font*>(handle) : fallback;
    }

    // The page, the measure function and the sizes are held by reference, so they must outlive the
    // container; Layout keeps it local for that reason.
    HtmlPage& _page;
    std::string _base;
    int _width;
    const HtmlPage::Measure& _measure;
    const std::map<std::string, HtmlPage::Size>& _sizes;
    // Held by pointer so that a Font stays at its address when the vector grows; the handles
    // litehtml keeps are those addresses.
    std::vector<std::unique_ptr<Font>> _fonts;
};

HtmlPage HtmlPage::Layout(std::string_view html, std::string_view pageUrl, int width, const Measure& measure,
                          const std::map<std::string, Size>& imageSizes)
{
    HtmlPage page;
    // Declared before the document so that it is destroyed after it: the document calls back into
    // its container while it is being torn down.
    HtmlPageContainer container(page, std::string(pageUrl), std::max(1, width), measure, imageSizes);
    litehtml::context context;
    context.load_master_stylesheet(MasterStyle);
    // litehtml reads up to a terminating null, which a string_view need not have, hence the copy.
    const std::string text(html);
    litehtml::document::ptr document = litehtml::document::createFromUTF8(text.c_str(), &container, &context);
    if (!document)
        return page;
    // Rendering must come before the height, the drawing and the links, which all read the
    // positions it sets. The width is the one the container reports, at least 1.
    document->render(std::max(1, width));
    page._height = document->height();
    // The clip spans the whole page, because litehtml leaves out what lies outside it and the
    // paint list must hold everything, not one screenful.
    litehtml::position clip(0, 0, std::max(1, width), std::max(1, document->height()));
    document->draw(0, 0, 0, &clip);
    container.Collect(document->root());
    return page;
}

// Tries the forms in order: absolute, other scheme, "//host", "/path", then relative to the base's
// folder. The order matters, as "//host" also starts with a slash and would otherwise be taken for
// a path.
std::string HtmlPage::Resolve(std::string_view base, std::string_view href)
{
    while (!href.empty() && (href.front() == ' ' || href.front() == '\t' || href.front() == '\n'))
        href.remove_prefix(1);
    if (href.empty())
        return {};
    if (IsWebAddress(href))
        return std::string(href);
    // Any other scheme (javascript:, file:, data:, mailto:) leads nowhere.
    const size_t colon = href.find(':');
    const size_t slashOrQuery = href.find_first_of("/?#");
    // A colon marks a scheme only when it stands before the first slash, question mark or hash.
    // "mailto:x" is refused, while "a?t=1:2" has its question mark at 1 and its colon at 5, so it
    // is a relative address.
    if (colon != std::string_view::npos && (slashOrQuery == std::string_view::npos || colon < slashOrQuery))
        return {};
    if (!IsWebAddress(base))
        return {};
    const size_t hostStart = base.find("//") + 2;
    const size_t pathStart = std::min(base.find('/', hostStart), base.size());
    const std::string_view origin = base.substr(0, pathStart);
    // Takes only the scheme from the base, "https:" with its colon, since the address brings its
    // own slashes and host.
    if (href.starts_with("//"))
        return std::string(base.substr(0, hostStart - 2)) + std::string(href);
    if (href.front() == '/')
        return std::string(origin) + std::string(href);
    std::string_view path = base.substr(pathStart);
    // The query goes first, so that a slash inside it is not taken for a folder: "/a/b.html?x=/y"
    // becomes "/a/b.html" and its folder "/a/". A base without a path gets "/" as its folder.
    path = path.substr(0, std::min(path.find_first_of("?#"), path.size()));
    const size_t lastSlash = path.rfind('/');
    const std::string_view folder = lastSlash == std::string_view::npos ? "/" : path.substr(0, lastSlash + 1);
    return std::string(origin) + std::string(folder) + std::string(href);
}

} // namespace platform
