/*
 * Checks how a label reads its markup, breaks and aligns its lines, and measures itself, by
 * running frames against a recording backend and reading back what was drawn and measured. Label
 * makes the label and TextCalls picks the text draws out of the record. The expected numbers rest
 * on fixed metrics in the test setup: a character is 0.55 em wide, so 5.5 px at size 10, and a
 * line of that size is 12 px high. The last two tests count work, measurements and layout passes,
 * rather than look at the result.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui
{
namespace
{

class TextTest : public testing::UiTest
{
protected:
    Text* Label(Rect r, std::string text, int size = 10)
    {
        GameObject* o = Box("Label", nullptr, r);
        auto* t = o->AddComponent<Text>();
        t->SetFontSize(size);
        t->SetText(std::move(text));
        return t;
    }
    // Keeps the recorded order, so an index into the result is the drawing order. Tests call it
    // again after another RunFrames without clearing the record, and so rely on it holding the
    // last frame's calls alone.
    std::vector<testing::RecordingBackend::Call> TextCalls() const
    {
        std::vector<testing::RecordingBackend::Call> out;
        for (const auto& c : recorder->calls)
            if (c.kind == "text")
                out.push_back(c);
        return out;
    }
};

TEST_F(TextTest, PlainModeShowsTagsAsTyped)
{
    // A player name with markup in it, from the server.
    Text* t = Label({0, 0, 500, 20}, "<color=#ff0000>Kim</color>");
    // Markup is read unless this is switched off, as the other tests rely on, so it has to come
    // before the frame that draws the label.
    t->SetRichText(false);
    EXPECT_EQ(t->VisibleText(), "<color=#ff0000>Kim</color>");
    RunFrames(1);
    ASSERT_EQ(TextCalls().size(), 1u);
    EXPECT_EQ(TextCalls()[0].what, "<color=#ff0000>Kim</color>");
    EXPECT_EQ(TextCalls()[0].color, Color::White());

    t->SetRichText(true);
    // No frame runs between the switch and this read: VisibleText must follow the new mode at
    // once.
    EXPECT_EQ(t->VisibleText(), "Kim");
}

TEST_F(TextTest, RichRunsDrawInTheirColourAndSizeOnOneLine)
{
    Text* t = Label({100, 100, 500, 40}, "<size=20>보상</size> <color=#00ff00>x3</color>");
    t->SetColor({1, 1, 1, 0.5f});
    RunFrames(1);
    const auto calls = TextCalls();
    // The space between the two tags is a piece of its own, because it has neither the first run's
    // size nor the second run's colour.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "보상");
    EXPECT_EQ(calls[0].size, 20);
    EXPECT_EQ(calls[1].what, " ");
    EXPECT_EQ(calls[2].what, "x3");
    EXPECT_EQ(calls[2].size, 10);
    // The markup colour keeps the label's alpha, so fades still apply.
    EXPECT_EQ(calls[2].color, (Color{0, 1, 0, 0.5f}));
    // Pieces follow each other: 2 characters at 20 px, then a space at 10 px (0.55 em each).
    EXPECT_FLOAT_EQ(calls[1].rect.x, 100 + 2 * 11.0f);
    // In numbers: 100 + 22 + 5.5 = 127.5. A piece starts where the one before it ends, each
    // measured at its own size.
    EXPECT_FLOAT_EQ(calls[2].rect.x, 100 + 2 * 11.0f + 5.5f);
}

// Each tag is closed before the next opens, so every offset counts from the label's own 10 and
// they do not add up: +6 after -2 gives 16, not 14.
TEST_F(TextTest, RelativeSizesAddToTheLabelsSize)
{
    // The label's size is 10 (as above): -2 draws at 8, +6 at 16, and -20 at the least of 1.
    Label({100, 100, 500, 40}, "<size=-2>Lv.3</size><size=+6>A</size><size=-20>z</size>");
    RunFrames(1);
    const auto calls = TextCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "Lv.3");
    EXPECT_EQ(calls[0].size, 8);
    EXPECT_EQ(calls[1].size, 16);
    EXPECT_EQ(calls[2].size, 1);
}

TEST_F(TextTest, MeasuresAndDrawsInItsFontWithBoldRunsStyled)
{
    Text* t = Label({0, 0, 500, 20}, "<b>보상</b> x3");
    t->SetFont("Font_ko");
    // The check for an empty list matters: all_of is true for no elements, so a frame that
    // measured nothing would otherwise pass.
    auto allIn = [&](const std::string& font) {
        return !recorder->measuredFonts.empty() &&
               std::all_of(recorder->measuredFonts.begin(), recorder->measuredFonts.end(),
                           [&](const std::string& f) { return f == font; });
    };
    // Cleared after SetFont, so that only what is measured from this point on is judged.
    recorder->measuredFonts.clear();
    RunFrames(1);
    EXPECT_TRUE(allIn("Font_ko"));
    auto calls = TextCalls();
    // Only a change of style splits the text: the space after the bold run is drawn together with
    // "x3" as one piece.
    ASSERT_EQ(calls.size(), 2u) << "each piece is drawn once";
    EXPECT_EQ(calls[0].what, "보상");
    EXPECT_TRUE(calls[0].bold);
    EXPECT_EQ(calls[1].what, " x3");
    EXPECT_FALSE(calls[1].bold);
    for (const auto& c : calls)
        EXPECT_EQ(c.font, "Font_ko");

    // Another language's font lays the label out again in that font.
    t->SetFont("Font_tw");
    recorder->measuredFonts.clear();
    RunFrames(1);
    // Fails too if the old layout was kept, since then nothing would be measured and the list
    // would be empty.
    EXPECT_TRUE(allIn("Font_tw"));
    calls = TextCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].font, "Font_tw");
}

// One row of the wrapping table. `name` becomes part of the test's name, and `lines` holds the
// expected lines joined with "|", with the space a line was broken at still at its end.
struct WrapCase
{
    const char* name;
    const char* text;
    float width; // 10 px font: 5.5 px a character
    const char* lines;
};

class TextWrap : public TextTest, public ::testing::WithParamInterface<WrapCase>
{
};

TEST_P(TextWrap, BreaksLines)
{
    const WrapCase& c = GetParam();
    Text* t = Label({0, 0, c.width, 100}, c.text);
    std::string got;
    // Lays out straight at the given width, so no frame is needed. The pieces of a line are joined
    // without a mark, so a change of colour inside a line does not show in the result.
    for (const Text::Line& l : t->LayoutLines(c.width))
    {
        // The bar goes in before a line's text, so an empty last line still shows: "a\n" gives
        // "a|".
        if (!got.empty())
            got += "|";
        for (const Text::Piece& p : l.pieces)
            got += p.text;
    }
    EXPECT_EQ(got, c.lines);
}

// At 5.5 px a character, width 50 holds 9 characters, 30 holds 5 and 17 holds 3. "one two three"
// has 13, so it breaks after the last space that fits, while "abcdefghij" has no space and is cut
// after 5. Korean text may break between any two of its characters, and "red" and "dish" stay one
// word across the tag. The names must be unique and without spaces, as gtest builds test names
// from them.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextWrap,
    ::testing::Values(
        //       name           text                      width  lines
        WrapCase{"fits", "one two", 100, "one two"},
        WrapCase{"atSpace", "one two three", 50, "one two |three"},
        WrapCase{"newline", "a\nb", 100, "a|b"},
        WrapCase{"trailingNewline", "a\n", 100, "a|"},
        WrapCase{"longWord", "abcdefghij", 30, "abcde|fghij"},
        WrapCase{"korean", "가나다라마바", 17, "가나다|라마바"},
        WrapCase{"mixed", "Lv 가나", 17, "Lv |가나"},
        WrapCase{"colouredWord", "<color=#ff0000>red</color>dish", 100, "reddish"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase
{
    TextAnchor anchor;
    Vector2 at; // lower left of the drawn text
};

class TextAlignment : public TextTest, public ::testing::WithParamInterface<AlignCase>
{
};

TEST_P(TextAlignment, PlacesTheBlock)
{
    // "abcd" at 10 px is 22 by 12 in a 100 by 40 box at (0, 0).
    Text* t = Label({0, 0, 100, 40}, "abcd");
    t->SetAlignment(GetParam().anchor);
    RunFrames(1);
    ASSERT_EQ(TextCalls().size(), 1u);
    EXPECT_FLOAT_EQ(TextCalls()[0].rect.x, GetParam().at.x);
    EXPECT_FLOAT_EQ(TextCalls()[0].rect.y, GetParam().at.y);
}

// The y axis points up, so the upper left block starts at 40 - 12 = 28. The centred one is at (100
// - 22) / 2 = 39 and (40 - 12) / 2 = 14, and the lower right one at 100 - 22 = 78 and 0.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, {0, 28}},
                                           AlignCase{TextAnchor::MiddleCenter, {39, 14}},
                                           AlignCase{TextAnchor::LowerRight, {78, 0}}));

TEST_F(TextTest, PreferredSizeAndDump)
{
    Text* t = Label({0, 0, 30, 100}, "abcdefghij");
    // The preferred width ignores the box: 10 characters of 5.5 px on one line, though the box is
    // 30 wide.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 55.0f);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 24.0f); // two lines of 12 at width 30
    t->SetWrap(false);
    // Without wrapping one line is left, and the new height is there without running a frame.
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 12.0f);
    t->SetFont("NotoSansKR");
    EXPECT_EQ(t->DebugText(), "\"abcdefghij\" size=10 font=NotoSansKR");
}


// --- Layout cost -------------------------------------------------------------------------------

TEST_F(TextTest, UnchangedLabelsInAFittedGroupAreMeasuredOnlyOnce)
{
    GameObject* column = Box("Column", nullptr, {0, 0, 300, 10});
    column->AddComponent<VerticalLayoutGroup>();
    auto* fitter = column->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    std::vector<Text*> labels;
    for (int i = 0; i < 40; ++i)
    {
        GameObject* o = Box("Label" + std::to_string(i), column, {0, 0, 300, 20});
        labels.push_back(o->AddComponent<Text>());
        // The markup splits each label into several pieces, and the number makes each text
        // different from the others.
        labels.back()->SetText("Reward <color=#ffcc00>x" + std::to_string(i) + "</color> for the stage");
    }
    // The first frame's layout moves and resizes things, which marks them again; the second finds
    // them settled. Only after that can a frame be expected to measure nothing.
    RunFrames(2);
    recorder->measuredFonts.clear();
    RunFrames(3);
    EXPECT_EQ(recorder->measuredFonts.size(), 0u) << "nothing changed";

    // The same text again, and the same size, change nothing; a new text measures that label.
    labels[3]->SetText(labels[3]->GetText());
    labels[4]->SetFontSize(labels[4]->FontSize());
    labels[5]->SetText("changed");
    RunFrames(1);
    const size_t oneLabel = recorder->measuredFonts.size();
    EXPECT_GT(oneLabel, 0u);
    // If the change made the whole column measure again, the count would be at least 40, one for
    // each label.
    EXPECT_LE(oneLabel, 6u) << "only the changed label, unwrapped and at its width";
    recorder->measuredFonts.clear();
    RunFrames(1);
    EXPECT_EQ(recorder->measuredFonts.size(), 0u);
}

// The raycaster that UiSystem installs runs the layout for the first pointer event of a frame and
// remembers the frame number, so the other nine clicks reuse it. The render pass then lays out
// once more.
TEST_F(TextTest, PointerEventsOfOneFrameShareOneLayoutPass)
{
    struct CountingGroup : LayoutGroup
    {
        int passes = 0;
        // Marks itself again, so that every pass lays it out and the count is the passes'.
        void SetLayout() override
        {
            ++passes;
            // LayoutSizes clears the mark before it calls SetLayout, so a mark set in here lasts
            // until the next pass.
            MarkLayout();
        }
        Vector2 PreferredSize() const override { return {}; }
    };
    auto* group = Box("Group", nullptr, {0, 0, 100, 100})->AddComponent<CountingGroup>();
    RunFrames(1);
    // The first frame has passes of its own, so the checks below compare with this count.
    const int before = group->passes;
    for (int i = 0; i < 10; ++i)
        Input::PushClick({50.0f + i, 50.0f});
    RunFrames(1);
    EXPECT_EQ(group->passes - before, 2) << "one for the frame's input, one for its drawing";
    RunFrames(1);
    EXPECT_EQ(group->passes - before, 3) << "a frame without pointer events lays out once";
}

} // namespace
} // namespace engine::ui
