/*
 * Builds small screens from boxes, labels and buttons, runs a frame so they are laid out, and
 * compares what ScreenLint::Check reports with the exact list expected. One table pairs a faulty
 * and a sound form of the same screen for each kind of finding, and a second table holds screens
 * that must give no finding at all. Tests that build several screens in one run destroy the canvas
 * and put a new one in the fixture's pointers between them, because leftovers would be linted with
 * the next screen. The log watch and the allow list are tested without a canvas, on log lines and
 * text alone.
 */
#include "engine/ui/ScreenLint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ImageStore.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

// The headless measure: a character is 0.55 of the size wide, a line 1.2 of it tall.
class ScreenLintTest : public testing::UiTest
{
protected:
    Text* Label(const std::string& name, GameObject* parent, Rect rect, std::string text, int size = 20,
                bool wrap = true)
    {
        Text* label = Box(name, parent, rect)->AddComponent<Text>();
        label->SetText(std::move(text));
        label->SetFontSize(size);
        label->SetWrap(wrap);
        return label;
    }
    GameObject* ButtonAt(const std::string& name, Rect rect)
    {
        GameObject* o = Box(name, nullptr, rect);
        o->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
        o->AddComponent<Button>();
        return o;
    }
    // Returns the kinds in report order with repeats kept, so comparing with a one-element list
    // also proves that nothing else was found and that the fault was not reported twice.
    std::vector<std::string> Kinds(const LintOptions& options = {})
    {
        // The check reads placed rectangles, so what the test has just built or changed needs a
        // frame before it is linted.
        RunFrames(1);
        std::vector<std::string> kinds;
        for (const LintFinding& f : ScreenLint::Check(options).findings)
            kinds.push_back(f.kind);
        return kinds;
    }
};

// One fixture screen per kind: its faulty form is caught with that kind alone, its sound
// form passes.
struct LintKindCase
{
    const char* name;
    const char* kind;
    // Called twice, with faulty true and then false, on a fresh canvas and with fresh options each
    // time. Options a case needs must therefore be set in both forms, outside the faulty branch.
    std::function<void(ScreenLintTest&, bool faulty, LintOptions&)> build;
};

// The build functions are lambdas outside the class and cannot reach protected helpers, so the
// using-declarations make them public here. The lambdas receive a ScreenLintTest& and cast it
// down; that holds because the table is run only by the TEST_P on this class.
class ScreenLintCase : public ScreenLintTest, public ::testing::WithParamInterface<LintKindCase>
{
public:
    using ScreenLintTest::ButtonAt;
    using ScreenLintTest::Box;
    using ScreenLintTest::Label;
    GameObject* Root() const { return canvasObject; }
};

const LintKindCase LintKindCases[] = {
    {"ButtonUnderRaycastLayer", "dead-control",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         auto& c = static_cast<ScreenLintCase&>(t);
         c.ButtonAt("Back", {100, 100, 80, 80});
         // A clear full-screen layer over it: drawn as nothing, it still takes the taps.
         auto* layer = c.Box("Layer", nullptr, {0, 0, 1280, 720})->AddComponent<Image>();
         layer->SetColor({0, 0, 0, 0});
         // The raycast flag is the only difference between the two forms: the layer is invisible
         // in both, so the finding must come from who receives the tap and not from what is drawn.
         layer->SetRaycastTarget(faulty);
     }},
    {"ButtonOffScreen", "control-off-screen",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // The screen is 1280 wide. At 1260 the 80 px button ends at 1340, 60 px past the edge; at
         // 1100 it ends at 1180.
         static_cast<ScreenLintCase&>(t).ButtonAt("Next", {faulty ? 1260.0f : 1100.0f, 100, 80, 80});
     }},
    {"UnwrappedTextTooWide", "text-overflow",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // 11 characters of 11 px: 121 px.
         static_cast<ScreenLintCase&>(t).Label("Title", nullptr, {100, 400, faulty ? 100.0f : 130.0f, 30},
                                               "Hello world", 20, false);
     }},
    {"WrappedTextTooTall", "text-overflow",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // Four lines of 24 px in a box one line tall; the sound box holds them.
         static_cast<ScreenLintCase&>(t).Label("Story", nullptr, {100, 400, 80, faulty ? 26.0f : 100.0f},
                                               "Todav is a long day");
     }},
    {"TextPastScreenEdge", "text-off-screen",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // Five characters take 55 px and fit the 60 px box, so text-overflow stays quiet. From
         // 1240 the text ends at 1295 or further right, past 1280; the sound box ends at 1240.
         static_cast<ScreenLintCase&>(t).Label("Count", nullptr, {faulty ? 1240.0f : 1180.0f, 400, 60, 30},
                                               "12345", 20, false);
     }},
    {"TextsOverlap", "text-overlap",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         auto& c = static_cast<ScreenLintCase&>(t);
         c.Label("Name", nullptr, {100, 400, 200, 30}, "Alpha");
         // The name's box covers rows 400 to 430. From 405 the second box shares 25 of those rows;
         // from 370 it ends at 400, so the two only touch, and touching must not count as overlap.
         c.Label("Level", nullptr, {130, faulty ? 405.0f : 370.0f, 200, 30}, "Beta");
     }},
    {"TextOverOtherButton", "text-over-button",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         auto& c = static_cast<ScreenLintCase&>(t);
         // The button spans 300 to 400 across, so a caption starting at 370 runs onto its last 30
         // px. The sound label lies on the button too, but as its child, which is what makes it
         // the button's own.
         GameObject* button = c.ButtonAt("Buy", {300, 300, 100, 40});
         // A caption of the panel running onto the button, or the button's own label.
         if (faulty)
             c.Label("Caption", nullptr, {370, 300, 200, 40}, "Caption");
         else
             c.Label("Label", button, {10, 0, 80, 40}, "Buy");
     }},
    {"ImageWithoutSprite", "image-no-sprite",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // The faulty form is an image with neither a sprite nor a colour set. Giving it a colour
         // alone is enough to make it a deliberate panel.
         auto* image = static_cast<ScreenLintCase&>(t).Box("Icon", nullptr, {100, 100, 64, 64})->AddComponent<Image>();
         // A tinted solid box is a panel.
         if (!faulty)
             image->SetColor({0.1f, 0.1f, 0.2f, 0.8f});
     }},
    {"SpriteInNoResource", "sprite-missing",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // Stored in both forms, so the faulty one fails only because its own name is not in the
         // store. A single byte will do, since the case is about the name being found.
         ImageStore::Put("Sprites/lint_stored", std::make_shared<const std::vector<uint8_t>>(1, uint8_t{1}));
         static_cast<ScreenLintCase&>(t)
             .Box("Icon", nullptr, {100, 100, 64, 64})
             ->AddComponent<Image>()
             ->SetSprite(faulty ? "Sprites/lint_none_such" : "Sprites/lint_stored");
     }},
    {"KeyedLabelEmpty", "empty-text",
     [](ScreenLintTest& t, bool faulty, LintOptions& options) {
         static_cast<ScreenLintCase&>(t).Label("ui_event_tab", nullptr, {100, 400, 200, 30}, faulty ? "" : "Events");
         // Tells the lint which labels ought to have text: an object whose name starts with "ui_"
         // has its name as key, and an empty key means nothing is expected. Set in both forms, so
         // only the label's text differs.
         options.textKey = [](const GameObject& o) { return o.Name().starts_with("ui_") ? o.Name() : std::string(); };
     }},
    {"RawKeyShown", "raw-key",
     [](ScreenLintTest& t, bool faulty, LintOptions&) {
         // Both strings begin with the same word; the underscores joining the parts are what make
         // the first look like a key, while the second reads as plain words.
         static_cast<ScreenLintCase&>(t).Label("Title", nullptr, {100, 400, 400, 30},
                                               faulty ? "text_shop_title" : "text shop");
     }},
    {"HangulInEnglish", "hangul",
     [](ScreenLintTest& t, bool faulty, LintOptions& options) {
         // Must be switched off for this case, since the default options accept Korean text, as
         // KoreanPassesOnAKoreanScreen shows.
         options.koreanAllowed = false;
         static_cast<ScreenLintCase&>(t).Label("Title", nullptr, {100, 400, 400, 30}, faulty ? "상점" : "Shop");
     }},
};

TEST_P(ScreenLintCase, FaultyFormCaughtSoundFormPasses)
{
    const LintKindCase& c = GetParam();
    LintOptions options;
    c.build(*this, true, options);
    // Compares the whole list, so a fixture that also trips a second kind fails here. Box sizes
    // and texts in the table have to be chosen with the other kinds in mind.
    EXPECT_EQ(Kinds(options), std::vector<std::string>{c.kind});

    canvasObject->Destroy();
    RunFrames(1);
    // Both fixture pointers must be replaced, as they still name the destroyed canvas and new
    // boxes without a parent are put under it. The name is kept because it begins the paths in
    // findings.
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    LintOptions soundOptions;
    c.build(*this, false, soundOptions);
    EXPECT_EQ(Kinds(soundOptions), std::vector<std::string>{});
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ScreenLintCase, ::testing::ValuesIn(LintKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenLintTest, KoreanPassesOnAKoreanScreen)
{
    Label("Title", nullptr, {100, 400, 400, 30}, "상점");
    EXPECT_EQ(Kinds({}), std::vector<std::string>{});
}

TEST_F(ScreenLintTest, OnlyWhatIsOnScreenCounts)
{
    // Faults under a group faded out, clipped away by a mask, under an opaque panel drawn
    // after them, or inactive are not on screen.
    GameObject* faded = Box("Faded", nullptr, {0, 0, 1280, 720});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The hidden labels in this test show "ui_" keys, which give a raw-key finding when visible.
    // An empty result therefore proves that each one was left out as unseen.
    Label("Key", faded, {100, 100, 300, 30}, "ui_hidden");
    GameObject* mask = Box("Viewport", nullptr, {0, 0, 200, 200});
    mask->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    mask->AddComponent<Mask>();
    // The mask shows only its own 200 by 200 area and the label starts 300 in from its corner, so
    // none of it is left after clipping.
    Label("Key", mask, {300, 300, 300, 30}, "ui_scrolled_away");
    Label("Key", nullptr, {600, 100, 300, 30}, "ui_under_panel");
    // Spans 500 to 1000 across and 50 to 350 down, which covers the whole label before it. It has
    // to be created after that label to be drawn over it, and opaque to hide it.
    Box("Popup", nullptr, {500, 50, 500, 300})->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    Label("Key", nullptr, {100, 600, 300, 30}, "ui_inactive")->GameObject().SetActive(false);
    EXPECT_EQ(Kinds({}), std::vector<std::string>{});
}

// A toast fades its text and backdrop together as it passes: fading, it is not read with the
// label it passes over; shown whole without a backdrop, or as a label of the screen itself
// fading, it still is.
TEST_F(ScreenLintTest, AToastFadingOverALabelIsNotReadWithIt)
{
    struct Case
    {
        const char* layer;
        float textAlpha;
        float backdropAlpha;
        bool overlap;
    };
    // The first and third cases differ only in the layer's name, so the same fade is excused for
    // the toast and not for another layer. The second has the toast's name but full text over a
    // clear backdrop, and is still reported.
    for (const Case c : {Case{"UIPopToast", 0.3f, 0.2f, false}, Case{"UIPopToast", 1.0f, 0.0f, true},
                         Case{"Banner", 0.3f, 0.2f, true}})
    {
        Label("Condition", nullptr, {100, 400, 300, 30}, "Unlocks at 1,000");
        GameObject* layer = Box(c.layer, nullptr, {0, 0, 1280, 720});
        // Given the same rectangle as the label below, inside a layer that starts at the corner,
        // so the two texts land on each other in each case and only the fade and the name decide.
        GameObject* move = Box("MoveTransform", layer, {100, 400, 300, 30});
        move->AddComponent<Image>()->SetColor({0, 0, 0, c.backdropAlpha});
        Label("Text", move, {0, 0, 300, 30}, "+500 points")->SetAlpha(c.textAlpha);
        const std::vector<std::string> kinds = Kinds({});
        // Counts this one kind and ignores the rest, as the fading layers might give other
        // findings that are not the point here.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "text-overlap"), c.overlap ? 1 : 0)
            << c.layer << " at " << c.textAlpha;
        canvasObject->Destroy();
        RunFrames(1);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
}

// Screens a player reads and taps without fault, though a naive check would flag them.
struct LintSoundScreen
{
    const char* name;
    std::function<void(ScreenLintCase&, LintOptions&)> build;
};

// Several of these are near copies of a faulty case above with one detail changed, so a rule
// loosened or tightened for one table should be checked against the other.
const LintSoundScreen LintSoundScreens[] = {
    {"ButtonBehindPopupBackdrop",
     [](ScreenLintCase& c, LintOptions&) {
         // A dimmed backdrop takes the lobby's taps, and is seen doing so.
         c.ButtonAt("Menu", {100, 100, 80, 80});
         c.Box("Backdrop", nullptr, {0, 0, 1280, 720})->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
     }},
    {"PriceTagInGoodsCell",
     [](ScreenLintCase& c, LintOptions&) {
         // The tag takes no taps of its own: a tap on it buys through the cell holding it.
         GameObject* cell = c.ButtonAt("Cell", {100, 100, 200, 200});
         // Gets a Button but no Image, so a tap on it lands on the cell, which has a Button of its
         // own. ControlWhoseTapAPanelAboveItSwallowsIsDead has the same nesting without a Button
         // on the holder.
         GameObject* tag = c.Box("Price", cell, {20, 20, 60, 40});
         tag->AddComponent<Button>();
     }},
    {"ButtonUnderGuidedStepLayer",
     [](ScreenLintCase& c, LintOptions& options) {
         c.ButtonAt("World", {100, 100, 80, 80});
         c.Box("GuideNext", nullptr, {0, 0, 1280, 720})->AddComponent<Image>()->SetColor({0, 0, 0, 0});
         // The clear full-screen layer is the one that makes a dead control in
         // ButtonUnderRaycastLayer. Listing its object name here is what excuses it.
         options.tapLayers = {"GuideNext"};
     }},
    {"TextsOnEitherSideOfAPopupFrame",
     [](ScreenLintCase& c, LintOptions&) {
         // The window's caption runs under the popup's frame, where the popup's own text is.
         c.Label("Caption", nullptr, {100, 400, 200, 30}, "Arena");
         // Opaque and drawn between the two texts. The title sits at 20, 100 inside it, which is
         // 170, 400 on the screen and within the caption's box, so the overlap is real but the
         // caption's part of it is covered.
         GameObject* frame = c.Box("Frame", nullptr, {150, 300, 500, 300});
         frame->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.2f, 1.0f});
         c.Label("Title", frame, {20, 100, 300, 30}, "Settings");
     }},
    {"OneLineInAShortBox",
     [](ScreenLintCase& c, LintOptions&) {
         // A level beside a health bar, drawn whole about the box's middle.
         c.Label("Level", nullptr, {100, 400, 30, 10}, "25", 14, false);
     }},
    {"PanelSlidOffTheScreen",
     [](ScreenLintCase& c, LintOptions&) {
         // Row 1600 is far below the 720 px screen, so the bar and its children are wholly out of
         // view. ButtonOffScreen is different: its control is still partly on the screen.
         GameObject* bar = c.Box("TopBar", nullptr, {0, 1600, 1280, 80});
         c.Label("Gold", bar, {1100, 20, 150, 40}, "100,000", 20, false);
         GameObject* menu = c.Box("Menu", bar, {1180, 0, 100, 80});
         menu->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
         menu->AddComponent<Button>();
     }},
};

// Takes the public helpers from ScreenLintCase but runs with TEST_F, so it has no parameter and
// its tests must not call GetParam.
class ScreenLintSound : public ScreenLintCase
{
};

TEST_F(ScreenLintSound, PassesEachSoundScreen)
{
    // The screens share one test, so each ends by replacing the canvas, and the screen's name is
    // added to the message to tell which one failed.
    for (const LintSoundScreen& screen : LintSoundScreens)
    {
        LintOptions options;
        screen.build(*this, options);
        EXPECT_EQ(Kinds(options), std::vector<std::string>{}) << screen.name;
        canvasObject->Destroy();
        RunFrames(1);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
}

TEST_F(ScreenLintSound, ControlWhoseTapAPanelAboveItSwallowsIsDead)
{
    // The tag's own image takes no taps, and the panel holding it does nothing with them.
    GameObject* panel = Box("Panel", nullptr, {100, 100, 400, 400});
    panel->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.2f, 1.0f});
    GameObject* tag = Box("Claim", panel, {20, 20, 100, 40});
    tag->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    // With this off, a tap on the tag goes through to the panel, which takes it but has no Button
    // to act on it. The tag's own Button then never hears a tap.
    tag->GetComponent<Image>()->SetRaycastTarget(false);
    tag->AddComponent<Button>();
    EXPECT_EQ(Kinds({}), std::vector<std::string>{"dead-control"});
}

TEST_F(ScreenLintTest, ATemplateCountsAsShownByWhatItBuiltUnderAnyName)
{
    // The cell's root has no rectangle of its own: its icon is what shows.
    Templates::Register("UI/SubUI/TestCell", [](GameObject& root) {
        GameObject* icon = GameObject::Create("Icon", &root);
        RectTransform& rt = RectTransform::Of(*icon);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({40, 40});
        icon->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    });
    // Its icon has no Image, so there is nothing to draw, and its one instance is made inactive as
    // well. It must not appear in the list.
    Templates::Register("UI/SubUI/HiddenCell", [](GameObject& root) { GameObject::Create("Icon", &root); });
    GameObject* list = Box("List", nullptr, {100, 100, 400, 400});
    // Renaming the instances shows that the template is known by what it was built from and not by
    // object name. Two shown instances still give one entry.
    Templates::Instantiate("UI/SubUI/TestCell", list)->SetName("Slot_0");
    Templates::Instantiate("UI/SubUI/TestCell", list)->SetName("Slot_1");
    Templates::Instantiate("UI/SubUI/HiddenCell", list)->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(ScreenLint::Check().templates, std::vector<std::string>{"UI/SubUI/TestCell"});
    // Hiding the parent hides both cells without destroying them, so the list follows what is
    // shown now and not what was once built.
    list->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(ScreenLint::Check().templates, std::vector<std::string>{});
    // Registrations are not tied to the fixture, so they are dropped here to keep them from
    // reaching later tests.
    Templates::Clear();
}

TEST_F(ScreenLintTest, FindingNamesPathAndRectangle)
{
    GameObject* panel = Box("Panel", nullptr, {0, 0, 600, 600});
    Label("Title", panel, {100, 200, 300, 30}, "ui_title");
    RunFrames(1);
    const LintReport report = ScreenLint::Check();
    // Must be an ASSERT: the lines after it index the first finding and cannot run on an empty
    // report.
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].path, "Canvas/Panel/Title");
    // The rectangle is the label's box, 300 px wide, although the eight characters of the key take
    // up only 88 px.
    EXPECT_EQ(report.findings[0].rect, (Rect{100, 200, 300, 30}));
    EXPECT_EQ(report.findings[0].Describe(), "raw-key Canvas/Panel/Title (100,200 300x30): shows the key \"ui_title\"");
}

TEST(LintLogWatch, TakesMissingResourceAndSoundLinesSinceTheLastTake)
{
    // Has to exist before the lines are logged, since it gathers them as they are written.
    LintLogWatch watch;
    Log::Info("[ResourceNotFound] Sprites/icon_none");
    Log::Info("[ResourceNotFound] Sprites/icon_none");
    // The sound player's three lines, whichever way they spell it.
    Log::Error("PlaySoundFX - Not loaded Runtime:voice_none");
    Log::Error("PlaySoundFX - Not Loaded:ui_none");
    Log::Error("PlayBGM - Not Loaded:bgm_none");
    Log::Info("the lobby opens"); // the sound form: an ordinary line
    Log::Info("the picture is loaded"); // and one that only names a load
    // Both lines hold text that would match on its own, but they start with the lint's own prefix.
    // Taking them would make each report a cause of the next one.
    Log::Warning("ui-lint: line 3 shot a.png: missing-resource [ResourceNotFound] Sprites/icon_none"); // its own
    Log::Warning("ui-lint: line 4 shot b.png: missing-resource PlayBGM - Not Loaded:bgm_none");
    const std::vector<LintFinding> first = watch.Take();
    std::vector<std::string> subjects;
    for (const LintFinding& finding : first)
        subjects.push_back(finding.Subject());
    // The picture logged twice appears once, and subjects keep the order in which they were first
    // logged. Both the Info and the Error level are picked up.
    EXPECT_EQ(subjects, (std::vector<std::string>{"missing-resource [ResourceNotFound] Sprites/icon_none",
                                                  "missing-resource PlaySoundFX - Not loaded Runtime:voice_none",
                                                  "missing-resource PlaySoundFX - Not Loaded:ui_none",
                                                  "missing-resource PlayBGM - Not Loaded:bgm_none"}));
    EXPECT_TRUE(watch.Take().empty());
}

TEST(LintAllowList, NamesTheFirstLineThatKeepsAFindingSoUnusedLinesShow)
{
    std::string error;
    const auto list = LintAllowList::Parse("# kept findings\n"
                                           "hangul */HeroName -- the content names this heroine in Korean only\n"
                                           "hangul UIRoot/UIHero/* -- the hero screen's names are Korean only\n"
                                           "raw-key UIRoot/UIShop/* -- the shop's keys are shown by design\n",
                                           error);
    ASSERT_TRUE(list) << error;
    // The text has four lines but the comment line is not an entry. Indexes given by Match and
    // taken by Line count entries from 0, not lines of the text.
    ASSERT_EQ(list->Size(), 3u);
    // A finding both of the first two keep is the first's: the second then keeps nothing of it.
    EXPECT_EQ(list->Match({"hangul", "UIRoot/UIHero/HeroName", {}, {}}), std::optional<size_t>(0));
    EXPECT_EQ(list->Match({"hangul", "UIRoot/UIHero/Title", {}, {}}), std::optional<size_t>(1));
    // The path fits the second entry, but that one is for hangul, and the raw-key entry covers
    // only the shop. Kind and path must match in the same entry.
    EXPECT_EQ(list->Match({"raw-key", "UIRoot/UIHero/Title", {}, {}}), std::nullopt);
    EXPECT_EQ(list->Line(1), "hangul UIRoot/UIHero/*");
    EXPECT_EQ(list->Line(3), "");
}

TEST(LintAllowList, MatchesKindAndPathPatternAndRefusesLinesWithoutReason)
{
    std::string error;
    const auto list = LintAllowList::Parse("# kept findings\n"
                                           "text-overlap UIRoot/UIShop/*/Price & * -- the sale mark is drawn over the price\n"
                                           "hangul */HeroName -- the content names this heroine in Korean only\n",
                                           error);
    ASSERT_TRUE(list) << error;
    const struct
    {
        const char* kind;
        const char* path;
        bool allowed;
    } cases[] = {
        {"text-overlap", "UIRoot/UIShop/Cell/Price & UIRoot/UIShop/Cell/Sale", true},
        {"text-overlap", "UIRoot/UIGacha/Cell/Price & UIRoot/UIGacha/Cell/Sale", false},
        {"hangul", "UIRoot/UIHero/HeroName", true},
        {"raw-key", "UIRoot/UIHero/HeroName", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list->Allows({c.kind, c.path, {}, {}}), c.allowed) << c.kind << " " << c.path;

    // In turn: no separator, a separator with nothing after it, and a kind without a path pattern.
    // Each must be refused with the number of its line.
    for (const char* bad : {"hangul */HeroName\n", "hangul */HeroName -- \n", "hangul -- why\n"})
    {
        // Emptied for each text, so a message left by the one before cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(LintAllowList::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

} // namespace
} // namespace engine::ui
