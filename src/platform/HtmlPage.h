#pragma once
// Laying out an HTML page (litehtml) into a list of things to draw.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace platform
{

/// One thing the page draws, in page pixels from its top left.
struct HtmlPaint
{
    enum class Kind
    {
        Fill,  // a background or border rectangle of `colour`
        Text,  // a run of `text` in `fontSize` pixels (`bold`), of `colour`
        Image, // the picture at the address `image`
    };
    Kind kind = Kind::Fill;
    engine::Rect rect;
    engine::Color colour;
    std::string text;
    int fontSize = 0;
    bool bold = false;
    std::string image;
};

/// A link's area on the page and the address it leads to (resolved against the page's).
struct HtmlLink
{
    engine::Rect rect;
    std::string href;
};

/// A page laid out at a width by litehtml: what to draw, where its links are, which pictures
/// it shows. Text is measured by the caller's fonts; pictures take the sizes handed in (a
/// picture of unknown size takes its width and height attributes, or none). Scripts and
/// outside style sheets are never loaded; an address is resolved only to http or https.
class HtmlPage
{
public:
    /// Width of `text` in pixels at `size`, bold or not.
    using Measure = std::function<float(std::string_view text, int size, bool bold)>;
    struct Size
    {
        int width = 0;
        int height = 0;
    };

    static HtmlPage Layout(std::string_view html, std::string_view pageUrl, int width, const Measure& measure,
                           const std::map<std::string, Size>& imageSizes = {});

    /// The address `href` leads to from `base`: absolute http(s) addresses as they are, "/x"
    /// and "x" against the base's host and folder; empty for any other scheme.
    static std::string Resolve(std::string_view base, std::string_view href);

    const std::string& Title() const { return _title; }
    int Height() const { return _height; }
    const std::vector<HtmlPaint>& Paints() const { return _paints; }
    const std::vector<HtmlLink>& Links() const { return _links; }
    /// Every picture address the page names, in page order, once each.
    const std::vector<std::string>& Images() const { return _images; }

private:
    friend class HtmlPageContainer;
    std::string _title;
    int _height = 0;
    std::vector<HtmlPaint> _paints;
    std::vector<HtmlLink> _links;
    std::vector<std::string> _images;
};

} // namespace platform
