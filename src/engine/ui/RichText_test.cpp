#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine::ui
{
namespace
{

// Each run written as "text|style": style letters b (bold), i (italic), c<hex> (colour as
// #rrggbbaa), s<n> (size), p<n> (size in percent).
std::string Describe(const std::vector<TextRun>& runs)
{
    auto hex = [](float v) {
        static const char* digits = "0123456789abcdef";
        const int b = static_cast<int>(v * 255.0f + 0.5f);
        return std::string{digits[b / 16], digits[b % 16]};
    };
    std::string out;
    for (const TextRun& r : runs)
    {
        if (!out.empty())
            out += " / ";
        out += r.text + "|";
        if (r.bold)
            out += "b";
        if (r.italic)
            out += "i";
        if (r.color)
            out += "c" + hex(r.color->r) + hex(r.color->g) + hex(r.color->b) + hex(r.color->a);
        if (r.size)
            out += "s" + std::to_string(static_cast<int>(*r.size));
        if (r.sizePercent)
            out += "p" + std::to_string(static_cast<int>(*r.sizePercent));
        if (r.sizeOffset)
            out += "o" + std::to_string(static_cast<int>(*r.sizeOffset));
    }
    return out;
}

struct Case
{
    const char* markup;
    const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<Case>
{
};

TEST_P(RichTextParse, GivesRuns) { EXPECT_EQ(Describe(RichText::Parse(GetParam().markup)), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        //   markup                                              runs
        Case{"plain", "plain|"},
        Case{"a <color=#ff0000>red</color> b", "a | / red|cff0000ff /  b|"},
        Case{"<color=#00ff0080>half</color>", "half|c00ff0080"},
        Case{"<color=\"#0000ff\">q</color>", "q|c0000ffff"},
        Case{"<size=30>big</size>n", "big|s30 / n|"},
        Case{"<size=150%>x</size>", "x|p150"},
        // Relative sizes add to the label's size; they nest and close like the others.
        Case{"<size=-2>Lv.3</size> Gold", "Lv.3|o-2 /  Gold|"},
        Case{"<size=+4>a<size=30>b</size>c</size>", "a|o4 / b|s30 / c|o4"},
        Case{"<size=\"+1.5\">q", "q|o1"},
        Case{"<size=+>x", "<size=+>x|"},
        Case{"<size=-0>x", "<size=-0>x|"},
        Case{"<size=+-2>x", "<size=+-2>x|"},
        Case{"<size=-2%>x", "<size=-2%>x|"},
        Case{"<b>B<i>BI</i></b>", "B|b / BI|bi"},
        Case{"<material=Outline>m</material>", "m|"},
        Case{"<color=#ff0000><b>5</b> 골드</color>", "5|bcff0000ff /  골드|cff0000ff"},
        Case{"</b>stray close", "stray close|"},
        // Unknown or malformed tags are text.
        Case{"<u>under</u>", "<u>under</u>|"},
        Case{"<color=red>x", "<color=red>x|"},
        Case{"<color=#ff00>x", "<color=#ff00>x|"},
        Case{"<size=abc>x", "<size=abc>x|"},
        Case{"<b=1>x", "<b=1>x|"},
        Case{"a < b > c", "a < b > c|"},
        // A tag cut short at the end of the text, and a '<' that the real tag follows.
        Case{"end <color=#ff0000", "end <color=#ff0000|"},
        Case{"<", "<|"},
        Case{"<<b>x</b>", "<| / x|b"}));

// Deep nesting and long runs of unclosed '<' parse to the same runs as short ones (the
// parser's cost per tag is constant; bench/parsers_bench.cpp measures it).
TEST(RichText, DeepNestingAndUnclosedBrackets)
{
    std::string nested;
    const int depth = 20001;
    for (int i = 0; i < depth; ++i)
        nested += "<size=" + std::to_string(i % 7 + 1) + ">";
    nested += "x";
    for (int i = 0; i < depth - 1; ++i)
        nested += "</size>";
    nested += "y";
    EXPECT_EQ(Describe(RichText::Parse(nested)), "x|s" + std::to_string((depth - 1) % 7 + 1) + " / y|s1");

    const std::string unclosed = std::string(100000, '<') + "<b>z";
    const auto runs = RichText::Parse(unclosed);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, std::string(100000, '<'));
    EXPECT_EQ(Describe({runs[1]}), "z|b");
}

TEST(RichText, StripTagsKeepsUnknownTags)
{
    EXPECT_EQ(RichText::StripTags("<b>Lv</b> <color=#ffcc00>10</color> <x>"), "Lv 10 <x>");
}

} // namespace
} // namespace engine::ui
