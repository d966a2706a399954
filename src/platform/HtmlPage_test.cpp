// The web view's page layout on a small page: its title, text, picture and link.

#include "platform/HtmlPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using platform::HtmlPage;
using platform::HtmlPaint;

// Every character 10 px wide, bold 12.
float Measure(std::string_view text, int, bool bold)
{
    // The size is ignored, so a run's width follows from its letters alone: "Read" is 40 px, or 48
    // in bold.
    return static_cast<float>(text.size()) * (bold ? 12.0f : 10.0f);
}

// The body's margin of 0 overrides the master style's 16 px, so the content has the full width.
// The script and the javascript link are there to be left out.
const char* Page = R"html(<!DOCTYPE html>
<html><head><title>Spring festival</title><script>alert(1)</script></head>
<body style="margin:0">
<h1>Festival</h1>
<p>Three days of <b>double</b> rewards.</p>
<img src="pictures/banner.png" width="200" height="100">
<p><a href="/notices/rules.html">Read the rules</a> <a href="javascript:alert(1)">bad</a></p>
</body></html>)html";

// Joins the text runs in paint order with nothing added between them.
std::string Texts(const HtmlPage& page)
{
    std::string all;
    for (const HtmlPaint& paint : page.Paints())
        if (paint.kind == HtmlPaint::Kind::Text)
            all += paint.text;
    return all;
}

TEST(HtmlPageTest, ASmallPageGivesItsTitleTextPictureAndLink)
{
    const HtmlPage page = HtmlPage::Layout(Page, "https://127.0.0.1:4000/notices/spring.html", 400, Measure);
    EXPECT_EQ(page.Title(), "Spring festival");
    const std::string text = Texts(page);
    // The words are looked for one by one because the text is painted in separate runs, and the
    // test does not depend on how the spaces between them are painted.
    for (const char* words : {"Festival", "Three", "double", "rewards.", "Read", "rules"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
    EXPECT_EQ(text.find("alert"), std::string::npos) << "scripts are not text";

    // The heading is bold and larger than the paragraph; text stays inside the width.
    const auto heading = std::find_if(page.Paints().begin(), page.Paints().end(),
                                      [](const HtmlPaint& p) { return p.text == "Festival"; });
    // Stops the test here if the heading was not found, since the iterator is dereferenced next.
    ASSERT_NE(heading, page.Paints().end());
    EXPECT_TRUE(heading->bold);
    // 20 px is the body size in the master style, which a paragraph inherits; its h1 has 30.
    EXPECT_GT(heading->fontSize, 20);
    for (const HtmlPaint& paint : page.Paints())
        if (paint.kind == HtmlPaint::Kind::Text)
            EXPECT_LE(paint.rect.x + paint.rect.width, 400.0f) << paint.text;

    // The picture, resolved against the page's folder, at its attributes' size, below the text.
    ASSERT_EQ(page.Images(), std::vector<std::string>{"https://127.0.0.1:4000/notices/pictures/banner.png"});
    const auto picture = std::find_if(page.Paints().begin(), page.Paints().end(),
                                      [](const HtmlPaint& p) { return p.kind == HtmlPaint::Kind::Image; });
    ASSERT_NE(picture, page.Paints().end());
    EXPECT_EQ(picture->rect.width, 200.0f);
    EXPECT_EQ(picture->rect.height, 100.0f);
    // The heading comes before the picture in the markup, so its box must start higher.
    EXPECT_GT(picture->rect.y, heading->rect.y);

    // One link: the script address leads nowhere.
    ASSERT_EQ(page.Links().size(), 1u);
    // The leading slash resolves against the host alone; the "/notices/" here is the link's own,
    // not the page's folder.
    EXPECT_EQ(page.Links()[0].href, "https://127.0.0.1:4000/notices/rules.html");
    // The anchor is inline, so this also checks that its area is put together from its words.
    EXPECT_GT(page.Links()[0].rect.width, 0.0f);
    EXPECT_GT(page.Links()[0].rect.y, picture->rect.y);
    // The link is the last thing on the page, so the height must reach at least its bottom edge.
    EXPECT_GE(page.Height(), static_cast<int>(page.Links()[0].rect.y + page.Links()[0].rect.height));
}

TEST(HtmlPageTest, APictureOfKnownSizeTakesItAndTextWrapsAtTheWidth)
{
    // The picture has no width or height attributes, so 60 by 30 can only come from the map, whose
    // key is the full address.
    const HtmlPage page = HtmlPage::Layout(
        "<body style='margin:0'><img src='https://cdn.example/a.png'><p>one two three four five six</p></body>",
        "https://host/x.html", 120, Measure, {{"https://cdn.example/a.png", {60, 30}}});
    const auto picture = std::find_if(page.Paints().begin(), page.Paints().end(),
                                      [](const HtmlPaint& p) { return p.kind == HtmlPaint::Kind::Image; });
    ASSERT_NE(picture, page.Paints().end());
    EXPECT_EQ(picture->rect.width, 60.0f);
    EXPECT_EQ(picture->rect.height, 30.0f);
    float lowest = 0;
    float highest = 1e9f;
    // Finds the top of the first and of the last line of words. Blank runs are passed over so that
    // only words count.
    for (const HtmlPaint& paint : page.Paints())
        if (paint.kind == HtmlPaint::Kind::Text && paint.text.find_first_not_of(' ') != std::string::npos)
        {
            lowest = std::max(lowest, paint.rect.y);
            highest = std::min(highest, paint.rect.y);
        }
    // With its spaces the sentence is 270 px long. "one two" takes 70 px and "three" would bring
    // it to 130, so it must move to the next line; on a single line both values would be equal.
    EXPECT_GT(lowest, highest) << "six words of 30 to 50 px wrap at 120 px";
}

TEST(HtmlPageTest, AddressesResolveOnlyToTheWeb)
{
    // The cases cover a query on the base, a base without a path, an address that borrows only the
    // scheme, and one that ignores the base. An empty result means the address leads nowhere, as
    // it does for a relative one on a base that is not http or https.
    struct Case
    {
        const char* base;
        const char* href;
        const char* resolved;
    } cases[] = {
        {"https://h:1/a/b.html", "c.png", "https://h:1/a/c.png"},
        {"https://h:1/a/b.html?x=1", "c.png", "https://h:1/a/c.png"},
        {"https://h:1/a/b.html", "/c.png", "https://h:1/c.png"},
        {"https://h:1", "c.png", "https://h:1/c.png"},
        {"https://h:1/a/b.html", "//cdn/c.png", "https://cdn/c.png"},
        {"https://h:1/a/b.html", "http://other/c", "http://other/c"},
        {"https://h:1/a/b.html", "javascript:alert(1)", ""},
        {"https://h:1/a/b.html", "file:///etc/passwd", ""},
        {"https://h:1/a/b.html", "data:image/png;base64,AAAA", ""},
        {"https://h:1/a/b.html", "", ""},
        {"file:///x/y.html", "c.png", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlPage::Resolve(c.base, c.href), c.resolved) << c.base << " + " << c.href;
}

// Checks only that layout returns with a height that is not negative, whatever is painted. The
// last input starts with two bytes that never occur in valid UTF-8.
TEST(HtmlPageTest, BrokenMarkupStillLaysOut)
{
    for (const char* html : {"", "<", "<p><b>unclosed", "<table><tr><td>x", "\xff\xfe<p>bytes</p>"})
    {
        const HtmlPage page = HtmlPage::Layout(html, "https://h/", 300, Measure);
        EXPECT_GE(page.Height(), 0) << html;
    }
}

} // namespace
