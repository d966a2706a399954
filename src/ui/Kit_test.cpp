#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "buildpaths/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIMaterialImage.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

engine::Color FromHex(const std::string& text)
{
    auto channel = [&](size_t at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return engine::Color::FromBytes(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255);
}

nlohmann::json Palette()
{
    std::ifstream file(std::string(GC_SOURCE_DIR) + "/tools/art/inputs/palette.json");
    return nlohmann::json::parse(file);
}

// The theme is written from the palette at build time: a role that names a colour of the art's
// "ui" table draws the art's tone, and a role that names another role draws that role's tone.
TEST(KitThemeTest, RolesDrawThePalettesTones)
{
    const nlohmann::json palette = Palette();
    struct Case
    {
        engine::Color role;      // as the screens read it
        const char* uiColour;    // the art's colour of the same name
    };
    const Case cases[] = {
        {Theme::Panel, "panel"}, {Theme::Edge, "panel_edge"}, {Theme::Gold, "gold"},
        {Theme::TitleWords, "gold_light"}, {Theme::Ink, "ink"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.role, FromHex(palette["ui"][c.uiColour].get<std::string>())) << c.uiColour;
    EXPECT_EQ(Theme::SecondaryButton, Theme::Slate);
    // A role with a colour of its own, "#rrggbbaa" read with its alpha.
    EXPECT_EQ(Theme::InnerPanel, FromHex(palette["screen"]["inner_panel"].get<std::string>()));
    EXPECT_EQ(Theme::Dim, engine::Color(0, 0, 0, 0.6f));
    EXPECT_EQ(Theme::Shade(0.25f), engine::Color(0, 0, 0, 0.25f));
    EXPECT_EQ(Theme::Label, palette["screen"]["label"].get<int>());
}

TEST(KitTextTest, FillPlacesPutsEachValueInItsPlaces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"{0} of {1}", {"3", "5"}, "3 of 5"},
        {"{0}/{0}", {"7"}, "7/7"},                        // a place used twice
        {"{1} before {0}", {"a", "b"}, "b before a"},     // places out of order
        {"{0} and {1}", {"x"}, "x and {1}"},              // a place left unfilled stays
        {"no places", {"x"}, "no places"},
        {"{0}", {"{0}"}, "{0}"},                          // a value holding a mark is not filled again
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::FillPlaces(c.text, c.values), c.filled) << c.text;
}

// A theme tone written as a rich-text mark reads back as the same bytes, upper-case, with the
// alpha byte only when the tone is see-through; the text renderer parses it to the same tone.
TEST(KitTextTest, ColorMarkWritesTheTonesBytes)
{
    struct Case
    {
        engine::Color tone;
        const char* mark;
    };
    const Case cases[] = {
        {engine::Color::FromBytes(0x14, 0x55, 0x29), "<color=#145529>"},
        {engine::Color::FromBytes(0, 0x99, 0xFF), "<color=#0099FF>"},
        {engine::Color::FromBytes(0xFF, 0xFF, 0xFF), "<color=#FFFFFF>"},
        {engine::Color::FromBytes(0, 0, 0, 0x99), "<color=#00000099>"}, // see-through: alpha kept
        {engine::Color(1.5f, -0.2f, 0.5f), "<color=#FF0080>"},          // channels out of range clamp
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::ColorMark(c.tone), c.mark) << c.mark;
}

// A tinted text is the tone's mark around the text.
TEST(KitTextTest, TintedWrapsTheTextInTheTonesMark)
{
    EXPECT_EQ(kit::Tinted("120", Theme::AmountShort), "<color=#FF0000>120</color>");
    EXPECT_EQ(kit::Tinted("", engine::Color::FromBytes(0xE8, 0x6D, 0x77, 0x40)), "<color=#E86D7740></color>");
}

class KitTest : public ui_testing::UIFrameworkTest
{
};

TEST_F(KitTest, FormatFillsATextOrShowsItAsItStands)
{
    UseTexts({{"KO", "kit_count\t{0} left\nkit_broken\t{0} of {\nkit_plain\tPlain\n"}});
    EXPECT_EQ(kit::Text("kit_plain"), "Plain");
    EXPECT_EQ(kit::Format("kit_count", 4), "4 left");
    // A text whose places cannot be filled shows as it stands, no exception.
    EXPECT_EQ(kit::Format("kit_broken", 4), "{0} of {");
}

TEST_F(KitTest, ShowAndSetTextLeaveAMissingPartAlone)
{
    engine::GameObject* part = engine::GameObject::Create("Part");
    engine::GameObject* labelled = engine::GameObject::Create("Label");
    auto* text = labelled->AddComponent<engine::ui::Text>();
    auto* image = labelled->AddComponent<engine::ui::Image>();
    engine::Ref<engine::GameObject> partRef(part);
    engine::Ref<engine::ui::Text> textRef(text);
    engine::Ref<engine::ui::Image> imageRef(image);

    kit::Show(partRef, false);
    EXPECT_FALSE(part->ActiveSelf());
    kit::Show(imageRef, false); // a component's object
    EXPECT_FALSE(labelled->ActiveSelf());
    kit::SetText(textRef, "set");
    EXPECT_EQ(text->GetText(), "set");

    engine::GameObject::Destroy(part);
    engine::GameObject::Destroy(labelled);
    RunFrames(1);
    ASSERT_FALSE(partRef);
    ASSERT_FALSE(textRef);
    kit::Show(partRef, true);
    kit::Show(imageRef, true);
    kit::Show(static_cast<engine::GameObject*>(nullptr), true);
    kit::SetText(textRef, "gone");
    kit::SetText(static_cast<engine::ui::Text*>(nullptr), "gone");
    kit::SetSpriteEntry(imageRef, {"Sprites/a"}, 0, "test", "kit");
}

} // namespace

// A dialog's title bar lies inside its frame's edges at its top, so that the frame's warm-gold
// trim shows above it and beside it instead of being drawn over.
TEST_F(KitTest, ADialogsTitleBarLeavesTheFramesTrimInSight)
{
    for (const engine::Vector2 size :
         {engine::Vector2{640, 360}, engine::Vector2{1140, 620}, engine::Vector2{420, 300}})
    {
        engine::GameObject* root = engine::GameObject::Create("Dialog", canvasObject);
        engine::GameObject* titleWindow = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* text = nullptr;
        engine::GameObject* frame = ui_template::DialogFrame(*root, &titleWindow, &title, &text, size);
        const engine::Rect outer = engine::ui::RectTransform::Of(*frame).ScreenRect();
        const engine::Rect bar = engine::ui::RectTransform::Of(*titleWindow).ScreenRect();
        const float top = std::min(bar.y - outer.y, (outer.y + outer.height) - (bar.y + bar.height));
        const float left = bar.x - outer.x;
        const float right = (outer.x + outer.width) - (bar.x + bar.width);
        const std::string at = std::to_string(size.x) + " x " + std::to_string(size.y);
        for (const float gap : {top, left, right})
        {
            EXPECT_GE(gap, ui_template::TitleInset - 0.01f) << at;
            EXPECT_LE(gap, ui_template::TitleInset + 0.01f) << at << ": the bar keeps to the frame's top";
        }
        EXPECT_EQ(title->GameObject().Parent(), titleWindow) << at;
        engine::GameObject::Destroy(root);
    }
}

// A cover over a framed button (locked, done, dimmed) draws the button's own frame in the cover's
// tone, see-through as that tone is, so that the button's round corners show under it, where a
// button face of a see-through tone is a plain rectangle.
TEST_F(KitTest, ACoverKeepsTheButtonFramesShapeInItsSeeThroughTone)
{
    engine::GameObject* button = engine::GameObject::Create("Button", canvasObject);
    const std::string frame = ui_template::ButtonFace(button, Theme::Panel)->Sprite();
    ASSERT_FALSE(frame.empty());
    struct Case
    {
        engine::Color tone;
        bool raycast;
    };
    for (const Case& c : {Case{Theme::Dim, false}, Case{Theme::Shade(0.55f), true},
                          Case{Theme::Shade(0.5f), false}})
    {
        ASSERT_LT(c.tone.a, 1.0f);
        engine::GameObject* o = engine::GameObject::Create("Cover", button);
        engine::ui::Image* cover = ui_template::CoverFace(o, c.tone, c.raycast);
        EXPECT_EQ(cover->Sprite(), frame) << c.tone.a;
        EXPECT_EQ(cover->GetColor(), c.tone) << c.tone.a;
        EXPECT_EQ(cover->RaycastTarget(), c.raycast) << c.tone.a;
        EXPECT_TRUE(ui_template::ButtonFace(engine::GameObject::Create("Plain", button), c.tone)->Sprite().empty())
            << c.tone.a;
    }
}

// A priced button whose cost look keeps its face shows the same frame whether or not the price
// can be paid; only its button follows the price.
TEST_F(KitTest, ASteadyCostLookKeepsTheFaceAndSwitchesTheButton)
{
    engine::GameObject* o = engine::GameObject::Create("Priced", canvasObject);
    engine::ui::Image* face = ui_template::ButtonFace(o, Theme::PrimaryButton, false);
    auto* button = o->AddComponent<engine::ui::Button>();
    const std::string frame = face->Sprite();
    UIMaterialImage* look = kit::SteadyCostLook(face);
    look->TargetButton = button;
    for (const int have : {50, 100, 20})
    {
        look->Set(100, have);
        EXPECT_EQ(face->Sprite(), frame) << have;
        EXPECT_EQ(button->Enabled(), have >= 100) << have;
    }
}
