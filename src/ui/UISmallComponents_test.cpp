// The small components: text key labels, the font follower, gauges, dropdowns and the
// resolution adapters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "game/FontAsset.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/HeadlessBackend.h"
#include "engine/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/UIDropdown.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UIResolutionCamera.h"
#include "ui/UIResolutionCanvas.h"
#include "ui/UIString.h"
#include "ui/UITextFont.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using Language = TextManager::Language;

// Builds text key labels on the framework's canvas for the tests of the small components.
class SmallComponentsTest : public ui_testing::UIFrameworkTest
{
protected:
    // The key becomes the object's name, because UIString looks its text up by that name. The Text
    // is added first: UIString writes its text as soon as it wakes, and with no Text on the object
    // the string would be dropped.
    engine::ui::Text* Label(const std::string& key, UIString** keyLabel = nullptr)
    {
        engine::GameObject* o = engine::GameObject::Create(key, canvasObject);
        auto* text = o->AddComponent<engine::ui::Text>();
        auto* label = o->AddComponent<UIString>();
        if (keyLabel != nullptr)
            *keyLabel = label;
        return text;
    }
};

TEST_F(SmallComponentsTest, ATextKeyLabelFollowsItsNameAndTheLanguage)
{
    // Each table holds a key, a tab and a text per line. JA lacks ui_cancel, so the preview below
    // uses ui_ok.
    UseTexts({{"KO", "ui_ok\t확인\nui_cancel\t취소\n"},
              {"EN", "ui_ok\tOK\nui_cancel\tCancel\n"},
              {"JA", "ui_ok\tはい\n"}});
    UIString* okLabel = nullptr;
    engine::ui::Text* ok = Label("ui_ok", &okLabel);
    engine::ui::Text* missing = Label("not_a_key");
    EXPECT_EQ(ok->GetText(), "확인");
    EXPECT_EQ(missing->GetText(), "");

    okLabel->SetName("ui_cancel");
    EXPECT_EQ(ok->GetText(), "취소") << "renaming changes the key at once";

    TextManager::Instance().ChangeLanguage(Language::EN, true);
    RunFrames(1);
    EXPECT_EQ(ok->GetText(), "Cancel");

    // A preview in another language leaves the text service where it was.
    okLabel->SetName("ui_ok");
    // This overload reads the JA table for one call. The two checks after it prove that the
    // current language and plain lookups still answer in EN.
    okLabel->UpdateText(Language::JA);
    EXPECT_EQ(ok->GetText(), "はい");
    EXPECT_EQ(TextManager::Instance().CurrentLanguage(), Language::EN);
    EXPECT_EQ(TextManager::Instance().GetText("ui_ok"), "OK");
    okLabel->UpdateText(Language::EN);
    EXPECT_EQ(ok->GetText(), "OK");
}

TEST_F(SmallComponentsTest, AFontFollowerTakesTheCurrentFontBeforeItIsDrawnAndEveryChange)
{
    auto current = std::make_shared<const FontAsset>(FontAsset{"Font_ko", {}});
    BusRecorder* answer = Record({MessageID::Request_Font_FontResource});
    // Plays the font service: a request is answered at once with Font_ko. The reaction holds
    // current by reference, so current must outlive the frames that may ask for it.
    answer->SetReaction([&current](BusRecorder& self, const BusRecorder::Received&)
                        { self.SendMessageImmediate(MessageID::Response_Font_FontResource, current); });
    engine::GameObject* o = engine::GameObject::Create("Label", canvasObject);
    auto* text = o->AddComponent<engine::ui::Text>();
    o->AddComponent<UITextFont>();
    RunFrames(1);
    EXPECT_EQ(text->Font(), "Font_ko");

    MessageManager::SendMessage(MessageID::Event_Font_ChangedFont,
                                std::make_shared<const FontAsset>(FontAsset{"Font_tw", {}}));
    // Comes after the valid font, so a follower that accepted a plain string would no longer show
    // Font_tw.
    MessageManager::SendMessage(MessageID::Event_Font_ChangedFont, "Font_Ja"); // not a font
    RunFrames(1);
    EXPECT_EQ(text->Font(), "Font_tw");
}

TEST_F(SmallComponentsTest, AGaugeClampsBelowZeroAndWaitsForItsBar)
{
    engine::GameObject* o = Box("Gauge", nullptr, {0, 0, 100, 10});
    auto* bar = o->AddComponent<engine::ui::Scrollbar>();
    auto* gauge = o->AddComponent<UIProgressBarBase>();
    gauge->SetValue(-0.5f);
    EXPECT_FLOAT_EQ(bar->Size(), 0.0f);
    gauge->SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar->Size(), 0.6f);

    // Made inactive, so that it finds its bar only when it wakes.
    engine::GameObject* late = Box("LateGauge", nullptr, {0, 0, 100, 10});
    late->SetActive(false);
    auto* lateGauge = late->AddComponent<UIProgressBarBase>();
    auto* lateBar = late->AddComponent<engine::ui::Scrollbar>();
    int calls = 0;
    // The gauge knows no bar yet, so value and callback wait. The plain 0.4 then replaces the 0.7,
    // and on waking the bar jumps to 0.4 and the callback runs once.
    lateGauge->SetValue_Animation(0.7f, [&calls] { ++calls; });
    lateGauge->SetValue(0.4f); // a later plain value keeps the waiting callback
    late->SetActive(true);
    EXPECT_FLOAT_EQ(lateBar->Size(), 0.4f);
    EXPECT_EQ(calls, 1) << "the early animation completes when the bar appears";
    RunFrames(20);
    EXPECT_EQ(calls, 1);

    engine::GameObject* bare = engine::GameObject::Create("NoBar");
    bare->AddComponent<UIProgressBarBase>();
    EXPECT_EQ(log.Count("UIScrollBarBase:NoBar", engine::LogType::Warning), 1u);
}

TEST_F(SmallComponentsTest, AnAnimatedGaugeFillsInAFifthOfARealSecond)
{
    engine::GameObject* o = Box("Gauge", nullptr, {0, 0, 100, 10});
    auto* bar = o->AddComponent<engine::ui::Scrollbar>();
    bar->SetSize(0.0f);
    auto* gauge = o->AddComponent<UIProgressBarBase>();
    int calls = 0;
    // With game time stopped, only an animation on real time can move the bar.
    engine::Time::SetTimeScale(0.0f);
    gauge->SetValue_Animation(1.0f, [&calls] { ++calls; });
    // 0.1 s is half of the fifth of a second. The wide bounds check that the bar is under way
    // without fixing the shape of its curve; six more frames make 0.22 s, past the end.
    RunFrames(5, 0.02);
    EXPECT_GT(bar->Size(), 0.2f);
    EXPECT_LT(bar->Size(), 0.8f);
    EXPECT_EQ(calls, 0);
    RunFrames(6, 0.02);
    EXPECT_FLOAT_EQ(bar->Size(), 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallComponentsTest, ADropdownTakesItsTextsAndRaisesTheChoice)
{
    engine::GameObject* o = Box("Sort", nullptr, {0, 0, 200, 40});
    auto* control = o->AddComponent<engine::ui::Dropdown>();
    auto* dropdown = o->AddComponent<UIDropdown>();
    // SetOption must replace this entry: three options are left, not four.
    control->AddOptions(std::vector<std::string>{"old"});
    dropdown->SetOption({"Power", "Level", "Grade"});
    ASSERT_EQ(control->Options().size(), 3u);
    EXPECT_EQ(control->Options()[2].text, "Grade");

    control->SetValue(1); // no listener yet: nothing to raise
    std::vector<int32_t> chosen;
    dropdown->OnValueChangedEvent.AddListener([&chosen](int32_t index) { chosen.push_back(index); });
    control->SetValue(2);
    EXPECT_EQ(chosen, std::vector<int32_t>{2});
}

// Runs the resolution adapters against a headless backend whose screen size the tests set.
class ResolutionTest : public SmallComponentsTest
{
protected:
    ResolutionTest()
    {
        auto backend = std::make_unique<engine::HeadlessBackend>();
        // Kept as a raw pointer because ownership moves to the engine on the next line; it is
        // valid only as long as the engine holds that backend.
        screen = backend.get();
        engine->SetRenderBackend(std::move(backend));
    }

    // A canvas with the canvas adapter, a background under it and a camera.
    struct Adapters
    {
        engine::GameObject* canvas;
        engine::ui::CanvasScaler* scaler;
        engine::GameObject* background;
        engine::Camera* camera;
    };
    // The background is a child of the canvas, but the camera is a root of its own, so clearing up
    // takes two Destroy calls.
    static Adapters MakeAdapters()
    {
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<UIResolutionCanvas>();
        engine::GameObject* background = engine::GameObject::Create("Background", canvas);
        background->AddComponent<UIResolutionBackground>();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<UIResolutionCamera>();
        return {canvas, scaler, background, camera};
    }

    engine::HeadlessBackend* screen = nullptr;
};

TEST_F(ResolutionTest, TheAdaptersFitNarrowAndWideScreens)
{
    struct Case
    {
        float width, height;
        float background;   // scale
        float camera;       // orthographic size
        float canvasHeight; // reference height of the canvas
    };
    // Worked from a 1280 x 720 reference. 2048 x 1536 is narrower: at 1280 wide it is 960 high, so
    // the canvas is 960 and the background 960 / 720 = 1.333. 2340 x 1080 is wider: at 1280 wide
    // it is 590.8 high, which times 0.005 gives a camera size of 2.954, and the background grows
    // by (2340 / 1080) / (1280 / 720) = 1.21875.
    const std::vector<Case> cases = {
        {2048, 1536, 1536.0f * 1280 / 2048 / 720, 3.6f, 960},
        {2340, 1080, 1.21875f, 1080.0f * 1280 / 2340 * 0.005f, 720},
        {1280, 720, 1.0f, 3.6f, 720},
        {1920, 1080, 1.0f, 3.6f, 720},
    };
    for (const Case& c : cases)
    {
        screen->SetScreenSize({c.width, c.height});
        // New adapters for each size, since the canvas adapter fits only once.
        const auto [canvas, scaler, background, camera] = MakeAdapters();
        RunFrames(1);
        EXPECT_NEAR(background->Transform().LocalScale().x, c.background, 1e-4) << c.width;
        EXPECT_NEAR(background->Transform().LocalScale().y, c.background, 1e-4) << c.width;
        EXPECT_NEAR(camera->OrthographicSize(), c.camera, 1e-4) << c.width;
        EXPECT_FLOAT_EQ(scaler->ReferenceResolution().x, 1280) << c.width;
        EXPECT_FLOAT_EQ(scaler->ReferenceResolution().y, c.canvasHeight) << c.width;
        engine::GameObject::Destroy(canvas);
        engine::GameObject::Destroy(&camera->GameObject());
        RunFrames(1);
    }
}

TEST_F(ResolutionTest, ASizeChangeRefitsBackgroundAndCameraInTheSameFrameButNotTheCanvas)
{
    screen->SetScreenSize({2048, 1536});
    const auto [canvas, scaler, background, camera] = MakeAdapters();
    RunFrames(1);

    screen->SetScreenSize({2340, 1080});
    // One frame must be enough for both refits. The canvas keeps the 960 from the first size,
    // although a fresh one would get 720 here.
    RunFrames(1);
    EXPECT_NEAR(background->Transform().LocalScale().x, 1.21875f, 1e-4);
    EXPECT_NEAR(camera->OrthographicSize(), 2.954f, 1e-3);
    EXPECT_FLOAT_EQ(scaler->ReferenceResolution().y, 960) << "the canvas fits once";
}

TEST_F(ResolutionTest, ABackgroundImageTakesAtLeastTheReferenceWidthAt720High)
{
    struct Case
    {
        float nativeWidth, nativeHeight;
        float width; // of the fitted rectangle
    };
    // At 720 high, 1024 x 512 becomes 1440 wide and is kept. 800 x 600 would be 960 wide, so it is
    // raised to 1280. 2560 x 1440 lands on 1280 exactly.
    const std::vector<Case> cases = {{1024, 512, 1440}, {800, 600, 1280}, {2560, 1440, 1280}};
    for (const Case& c : cases)
    {
        engine::ui::Image::SetSpriteSizeResolver(
            [&c](std::string_view) {
                return std::optional<engine::Vector2>({c.nativeWidth, c.nativeHeight});
            });
        engine::GameObject* background = Box("Background", nullptr, {0, 0, 10, 10});
        background->AddComponent<engine::ui::Image>()->SetSprite("Sprites/lobby_back");
        background->AddComponent<UIResolutionBackground>()->UpdateScale();
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*background).Size().x, c.width) << c.nativeWidth;
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*background).Size().y, 720) << c.nativeWidth;
        engine::GameObject::Destroy(background);
    }
    // The resolver is shared state and the last one refers to a loop variable that is gone, so it
    // must not outlive the test.
    engine::ui::Image::SetSpriteSizeResolver(nullptr);
}

} // namespace
