// Fades and show/hide: staging panels, single fades and groups, show/hide clips, sliding
// panels, the grayscale swap and the lift to the global canvas.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIAlpha.h"
#include "ui/UIAlphaControl.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/UIDirection_Base.h"
#include "ui/UIFadeBase.h"
#include "ui/UIGlobalCanvas.h"
#include "ui/UIGrayscale.h"
#include "ui/UIWindowShowHide.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::GameObject;
using engine::ui::Image;

// Builds small UI trees under the fixture's canvas, starts a fade, clip or slide, runs frames and
// compares alphas, positions, active flags and callback counts. Fading components record the
// alphas they find and later return to them, so the alphas are set first and the component is
// added afterwards, or the whole tree goes through Build. Tests that stop the clock with a time
// scale of 0 set it back to 1 at their end, since that value is shared by everything that runs.
class FadesTest : public ui_testing::UIFrameworkTest
{
protected:
    // The alpha is set before the image is handed back, so a fade component added later records
    // this value as the one to return to.
    Image* ImageOn(const std::string& name, GameObject* parent, float alpha)
    {
        GameObject* o = GameObject::Create(name, parent);
        auto* image = o->AddComponent<Image>();
        image->SetAlpha(alpha);
        return image;
    }

    // Builds the components of `build` with the whole tree made first, as a template does,
    // so that fields are set before the components wake.
    void Build(const std::function<void()>& build)
    {
        engine->BeginBuild();
        build();
        engine->EndBuild();
    }

    // Counts 60 frames to the second. The cast rounds down, so one more frame makes sure the whole
    // time has passed: 0.5 s gives 31 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
};

// A staging panel: `shown` active, `hidden` on an inactive child, `ignored` on an ignored
// child, `underIgnored` below the ignored one.
struct StagingPanel
{
    UIDirection_Base* panel = nullptr;
    Image* shown = nullptr;
    Image* hidden = nullptr;
    Image* ignored = nullptr;
    Image* underIgnored = nullptr;
    // A text among the images, to show that the panel fades other graphics too.
    engine::ui::Text* label = nullptr;
};

TEST_F(FadesTest, AStagingPanelFadesWhatItRecorded)
{
    struct Case
    {
        const char* what;
        std::function<void(UIDirection_Base&)> act;
        // 0 looks at what the call did by itself, before any frame has run.
        int framesAfter;
        // Expected alphas: shown, hidden, ignored, under the ignored one, label.
        std::vector<float> alphas;
    };
    // The starting alphas are 0.8, 0.6, 0.5, 0.4 and 0.9, and a 0.1 s fade takes about 6 frames,
    // so 20 frames are well past its end. The ignored image keeps 0.5 in every case while its
    // child fades with the rest: ignoring covers the object alone, not what lies below it.
    const std::vector<Case> cases = {
        {"fade-out skips the inactive ones and the ignored object",
         [](UIDirection_Base& p) { p.DoFadeOutAll(0.1f, 0.0f); }, 20, {0.0f, 0.6f, 0.5f, 0.0f, 0.0f}},
        {"fade-in goes transparent at once", [](UIDirection_Base& p) { p.DoFadeInAll(0.1f, 0.0f); }, 0,
         {0.0f, 0.0f, 0.5f, 0.0f, 0.0f}},
        {"fade-in starts one frame later", [](UIDirection_Base& p) { p.DoFadeInAll(0.1f, 0.0f); }, 1,
         {0.0f, 0.0f, 0.5f, 0.0f, 0.0f}},
        {"fade-in reaches the inactive ones too", [](UIDirection_Base& p) { p.DoFadeInAll(0.1f, 0.0f); }, 20,
         {0.8f, 0.6f, 0.5f, 0.4f, 0.9f}},
        {"the delay holds the fade", [](UIDirection_Base& p) { p.DoFadeOutAll(0.1f, 1.0f); }, 20,
         {0.8f, 0.6f, 0.5f, 0.4f, 0.9f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StagingPanel s;
        GameObject* root = GameObject::Create("Staging", canvasObject);
        Build(
            [&]
            {
                s.shown = ImageOn("Shown", root, 0.8f);
                GameObject* off = GameObject::Create("Off", root);
                s.hidden = ImageOn("Hidden", off, 0.6f);
                // The image under this object is recorded all the same: a fade-in sets it to 0 and
                // brings it back to 0.6, whereas a fade-out leaves it alone.
                off->SetActive(false);
                s.ignored = ImageOn("Ignored", root, 0.5f);
                s.underIgnored = ImageOn("UnderIgnored", &s.ignored->GameObject(), 0.4f);
                GameObject* label = GameObject::Create("Label", root);
                s.label = label->AddComponent<engine::ui::Text>();
                s.label->SetRichText(false);
                s.label->SetAlpha(0.9f);
                s.panel = root->AddComponent<UIDirection_Base>();
                // Has to be set inside the build, before the panel wakes and records its graphics.
                s.panel->Ignores = {&s.ignored->GameObject()};
            });
        c.act(*s.panel);
        RunFrames(c.framesAfter);
        const std::vector<float> got = {s.shown->Alpha(), s.hidden->Alpha(), s.ignored->Alpha(),
                                        s.underIgnored->Alpha(), s.label->Alpha()};
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.alphas[i], 1e-4f) << "graphic " << i;
        // The frame lets the destruction take effect before the next case builds its tree.
        GameObject::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(FadesTest, AStagingPanelSkipsGraphicsDestroyedAfterTheCapture)
{
    GameObject* root = GameObject::Create("Staging", canvasObject);
    Image* kept = ImageOn("Kept", root, 1.0f);
    Image* gone = ImageOn("Gone", root, 1.0f);
    // Added outside Build, so the panel wakes here and records both images.
    auto* panel = root->AddComponent<UIDirection_Base>();
    // Leaves the panel with a record of an image that no longer exists; the three calls below each
    // have to step over it.
    GameObject::Destroy(&gone->GameObject());
    RunFrames(1);
    panel->DoFadeOutAll(0.1f, 0.0f);
    panel->SetTransparencyAll();
    // Started last, so it has to win over the fade-out begun just before: the remaining image ends
    // at 1, not at 0.
    panel->DoFadeInAll(0.1f, 0.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(kept->Alpha(), 1.0f);
}

TEST_F(FadesTest, AStagingPanelShowsAndHidesOnce)
{
    GameObject* root = GameObject::Create("Staging", canvasObject);
    auto* panel = root->AddComponent<UIDirection_Base>();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // A new panel counts as hidden although its object is active, so this only runs the callback.
    panel->Hide(count);
    EXPECT_EQ(calls, 1) << "hidden already: the callback runs at once";
    panel->Show(count);
    EXPECT_TRUE(panel->IsShow());
    panel->Show(count);
    // One call from the hide and one from each show: a show of a panel already shown still runs
    // its callback, so a caller waiting for it goes on.
    EXPECT_EQ(calls, 3);
    panel->Hide(count);
    EXPECT_FALSE(root->ActiveSelf()) << "the base hide deactivates the panel";
    // The hide before it switched the object off; this show passes true as its second argument and
    // the object is active again.
    panel->Show(count, true);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(calls, 5);
}

TEST_F(FadesTest, AFadeSequenceZerosThenRestoresTheCapturedAlpha)
{
    GameObject* root = GameObject::Create("Fade", canvasObject);
    Image* own = ImageOn("Own", canvasObject, 0.7f);
    own->GameObject().SetParent(root);
    // From here on `root` is the image's own object, so the fade sits on an object that has a
    // graphic itself.
    root = &own->GameObject();
    Image* child = ImageOn("Child", root, 0.5f);
    auto* fade = root->AddComponent<UIFadeBase>();
    // The own image twice and the child once make 3. The doubled entry must still bring the image
    // back to 0.7, which is checked below.
    ASSERT_EQ(fade->ComponentList().size(), 3u) << "the object's own image is listed twice";

    fade->OnFadeIn(0.1f, 0.0f);
    EXPECT_FLOAT_EQ(own->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(child->Alpha(), 0.0f);
    RunSeconds(0.3f);
    EXPECT_NEAR(own->Alpha(), 0.7f, 1e-4f);
    EXPECT_NEAR(child->Alpha(), 0.5f, 1e-4f);

    fade->OnFadeOut(0.1f, 0.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(child->Alpha(), 0.0f);
    // Replaces the recorded alphas with 1, which is why the last fade-in brings the child to 1 and
    // not to its earlier 0.5.
    fade->ToOneOriAlphaComponent();
    fade->OnFadeIn(0.1f, 0.0f);
    // The fade-in has already set the graphics to 0 at this point, so the kill leaves them there;
    // it does not restore them.
    fade->Kill();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(child->Alpha(), 0.0f) << "a killed sequence fades nothing more";
    // A kill ends only the running sequence, and the next fade works as usual.
    fade->OnFadeIn(0.1f, 0.0f);
    RunSeconds(0.3f);
    EXPECT_NEAR(child->Alpha(), 1.0f, 1e-4f);
}

TEST_F(FadesTest, AlphaFadesStayWithinTheStartingAlpha)
{
    GameObject* o = GameObject::Create("Label", canvasObject);
    auto* text = o->AddComponent<engine::ui::Text>();
    // Set before UIAlpha is added, because the component takes the alpha it finds as its starting
    // value and upper limit.
    text->SetAlpha(0.7f);
    auto* alpha = o->AddComponent<UIAlpha>();
    EXPECT_FLOAT_EQ(alpha->OriginAlpha(), 0.7f);

    alpha->SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.7f) << "never above the starting alpha";
    alpha->Hide(0.1f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
    alpha->Show(0.1f);
    RunSeconds(0.2f);
    EXPECT_NEAR(text->Alpha(), 0.7f, 1e-4f) << "back to the starting alpha, not 1";

    // While the object is inactive neither call may act: the set would leave 0.2 and the hide 0,
    // but the text stays at 0.7.
    o->SetActive(false);
    alpha->SetAlpha(0.2f);
    alpha->Hide(0.1f);
    RunSeconds(0.2f);
    EXPECT_NEAR(text->Alpha(), 0.7f, 1e-4f) << "an inactive object is left alone";
}

TEST_F(FadesTest, AnAlphaGroupKeepsItsShownFlag)
{
    GameObject* group = GameObject::Create("Group", canvasObject);
    Image* a = ImageOn("A", group, 0.8f);
    Image* b = ImageOn("B", group, 1.0f);
    a->GameObject().AddComponent<UIAlpha>();
    b->GameObject().AddComponent<UIAlpha>();
    auto* control = group->AddComponent<UIAlphaControl>();

    // Any alpha above 0, as here 0.3, leaves the group marked as shown, so the Show after it has
    // nothing to do and does not lift the images to their starting alphas.
    control->SetAlpha(0.3f);
    control->Show(0.1f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(a->Alpha(), 0.3f) << "shown already: Show does nothing";
    EXPECT_TRUE(control->IsSlotShow());

    // Setting 0 marks the group as hidden, which is what lets a later Show run.
    control->SetAlpha(0.0f);
    EXPECT_FALSE(control->IsSlotShow());
    // A hide of a group already hidden must not get in the way of the show that follows; each
    // image then rises to its own start, 0.8 and 1.
    control->Hide(0.1f);
    control->Show(0.1f);
    RunSeconds(0.2f);
    EXPECT_NEAR(a->Alpha(), 0.8f, 1e-4f);
    EXPECT_NEAR(b->Alpha(), 1.0f, 1e-4f);
    control->Hide(0.1f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(b->Alpha(), 0.0f);
}

TEST_F(FadesTest, AShowFollowedByAHideFinishesOnlyTheHide)
{
    GameObject* o = GameObject::Create("Dialog", canvasObject);
    UIAnimation_ShowHide* clips = nullptr;
    Build(
        [&]
        {
            // Each call adds one more animator to the same object, with a single clip of 0.2 s, so
            // show and hide have an animator each.
            const auto clip = [o](const char* state)
            {
                auto* animator = o->AddComponent<engine::skeleton::Animator>();
                animator->AddState(state, engine::skeleton::AnimationClip{state, 0.2f, false, {}});
                // The test sets the time scale to 0, and a clip that ran on scaled time would then
                // never reach its end.
                animator->SetUnscaledTime(true);
                return animator;
            };
            clips = o->AddComponent<UIAnimation_ShowHide>();
            clips->ShowAnimator = clip("Show");
            clips->HideAnimator = clip("Hide");
        });
    int shown = 0;
    int hidden = 0;
    engine::Time::SetTimeScale(0.0f);
    clips->Show([&shown] { ++shown; });
    // Called in the same frame as the show, it takes over: the show's callback is dropped for
    // good, not put off until later.
    clips->Hide([&hidden] { ++hidden; });
    RunSeconds(0.5f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1) << "once, also while the game is paused";
    EXPECT_FALSE(clips->HideAnimator->Enabled());
    EXPECT_FALSE(clips->IsPlaying());

    clips->Show([&shown] { ++shown; });
    // Two frames are about 0.03 s of a 0.2 s clip, too early for the callback.
    RunFrames(2);
    EXPECT_EQ(shown, 0) << "not before the clip has played";
    RunSeconds(0.3f);
    EXPECT_EQ(shown, 1);
    engine::Time::SetTimeScale(1.0f);
}

// A show or hide whose animator is missing has nothing to wait for: it finishes at once, with
// one log line, and does not keep playing.
TEST_F(FadesTest, AShowOrHideWithoutItsAnimatorFinishesAtOnce)
{
    ui_testing::GameLogRecorder log;
    GameObject* o = GameObject::Create("Dialog", canvasObject);
    UIAnimation_ShowHide* clips = nullptr;
    // Both animator fields stay unset, which is the situation under test.
    Build([&] { clips = o->AddComponent<UIAnimation_ShowHide>(); });
    int shown = 0;
    int hidden = 0;
    clips->Show([&shown] { ++shown; });
    // No frame has run since the call, so the callback came from within Show itself.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(clips->IsPlaying());
    clips->Hide([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    // Waits to see that nothing calls back a second time later on.
    RunSeconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(log.Count("UIAnimation_ShowHide: no show animator"), 1u);
    EXPECT_EQ(log.Count("UIAnimation_ShowHide: no hide animator"), 1u);
}

TEST_F(FadesTest, ASlidingPanelEntersAndLeavesByItsKind)
{
    struct Case
    {
        UIWindowShowHide::VisibleType kind;
        float startY; // the panel's height right after the show message
        // 0 stands for a paused game, in which the panel has to slide and fade just the same.
        float timeScale;
    };
    // DownDown comes in from +1700 and UpDown from -1700, but both leave towards -1700. ShowHide
    // does not move, so it starts at 0.
    const Case cases[] = {
        {UIWindowShowHide::VisibleType::DownDown, 1700.0f, 1.0f},
        {UIWindowShowHide::VisibleType::UpDown, -1700.0f, 1.0f},
        {UIWindowShowHide::VisibleType::DownDown, 1700.0f, 0.0f},
        {UIWindowShowHide::VisibleType::ShowHide, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        GameObject* root = GameObject::Create("Slide", canvasObject);
        UIWindowShowHide* slide = nullptr;
        Image* background = nullptr;
        GameObject* move = nullptr;
        Build(
            [&]
            {
                background = ImageOn("Background", root, 0.6f);
                move = GameObject::Create("Move", root);
                slide = root->AddComponent<UIWindowShowHide>();
                slide->Visible = c.kind;
                // Written in lower case on purpose of the check: the panel still reacts to
                // Call_MegaMenu_Show, so the name is matched without regard to case.
                slide->ShowMessageID = "call_megamenu_show";
                slide->HideMessageID = "Call_MegaMenu_Hide";
                slide->Background = background;
                slide->MoveTransform = move;
            });
        MessageManager::Instance().SendImmediate(MessageID::Call_MegaMenu_Show, nullptr, {});
        EXPECT_TRUE(slide->IsShow());
        EXPECT_FLOAT_EQ(move->Transform().LocalPosition().y, c.startY);
        // The background starts transparent and rises to the 0.6 it was built with, not to 1.
        EXPECT_FLOAT_EQ(background->Alpha(), 0.0f);
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(move->Transform().LocalPosition().y, 0.0f);
        EXPECT_NEAR(background->Alpha(), 0.6f, 1e-4f);

        MessageManager::Instance().SendImmediate(MessageID::Call_MegaMenu_Hide, nullptr, {});
        // The kind that does not slide is closed at once, without a frame, so it has no closing
        // phase in which a show could be ignored.
        if (c.kind != UIWindowShowHide::VisibleType::ShowHide)
        {
            MessageManager::Instance().SendImmediate(MessageID::Call_MegaMenu_Show, nullptr, {});
            // The first 0.2 s end in the middle of the slide, with the panel still active; the
            // further 0.15 s take it past the end, where it switches itself off.
            RunSeconds(0.2f);
            EXPECT_TRUE(root->ActiveSelf()) << "closing: a show is ignored";
            RunSeconds(0.15f);
            EXPECT_FLOAT_EQ(move->Transform().LocalPosition().y, -1700.0f) << "every slide leaves downwards";
        }
        EXPECT_FALSE(slide->IsShow());
        EXPECT_FALSE(root->ActiveSelf());
        GameObject::Destroy(root);
        RunFrames(1);
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FadesTest, ASlidingPanelWithAnUnknownMessageStaysClosed)
{
    ui_testing::GameLogRecorder log;
    GameObject* root = GameObject::Create("Slide", canvasObject);
    UIWindowShowHide* slide = nullptr;
    Build(
        [&]
        {
            slide = root->AddComponent<UIWindowShowHide>();
            slide->ShowMessageID = "Call_NoSuchMessage";
            slide->HideMessageID = "Call_MegaMenu_Hide";
        });
    EXPECT_EQ(log.Count("Call_NoSuchMessage"), 1u);
    // An unknown name must not be treated as MessageID::None, or this message would open the
    // panel.
    MessageManager::Instance().SendImmediate(MessageID::None, nullptr, {});
    RunFrames(2);
    EXPECT_FALSE(slide->IsShow());
}

TEST_F(FadesTest, GrayscaleSwapsTheImagesDrawing)
{
    Image* image = ImageOn("Icon", canvasObject, 1.0f);
    auto* gray = image->GameObject().AddComponent<UIGrayscale>();
    // Adding the component is enough to turn the image gray; no SetEnable call is needed.
    EXPECT_TRUE(image->Grayscale());
    gray->SetEnable(false);
    EXPECT_FALSE(image->Grayscale());
    gray->SetEnable(true);
    EXPECT_TRUE(image->Grayscale());

    EXPECT_TRUE(UIGrayscale::CreateMaterial("UIGrayscale"));
    EXPECT_FALSE(UIGrayscale::CreateMaterial("UISepia")) << "an unknown shader gives no material";

    GameObject* bare = GameObject::Create("Bare", canvasObject);
    bare->AddComponent<UIGrayscale>()->SetEnable(false); // no image: nothing to do
}

TEST_F(FadesTest, TheGlobalCanvasLiftsAnElementKeepingItsPlacement)
{
    GameObject* top = GameObject::Create("TopUIPlace", canvasObject);
    // Gives the target a child already, so that the check for the last place below means
    // something.
    GameObject::Create("Earlier", top);
    GameObject* global = GameObject::Create("Global", canvasObject);
    // Goes through Build so that TopUIPlace is set before the component wakes.
    Build([&] { global->AddComponent<UIGlobalCanvas>()->TopUIPlace = top; });
    GameObject* holder = GameObject::Create("Holder", canvasObject);
    // The offset tells the two ways of moving apart: keeping the position on the canvas would give
    // the element 110 and 70 under its new parent, while keeping its local placement leaves 10 and
    // 20.
    holder->Transform().SetLocalPosition({100, 50, 0});
    GameObject* element = GameObject::Create("Element", holder);
    element->Transform().SetLocalPosition({10, 20, 0});

    MessageManager::Instance().SendImmediate(
        MessageID::Call_Canvas_MoveToGlobal, nullptr,
        engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(element)));
    EXPECT_EQ(element->Parent(), top);
    // The lifted element goes behind "Earlier" in the list of children, to the last place.
    EXPECT_EQ(top->GetChild(top->ChildCount() - 1), element);
    EXPECT_FLOAT_EQ(element->Transform().LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(element->Transform().LocalPosition().y, 20.0f);
}

} // namespace
