/*
 * Runs the UI through whole frames and checks the results from outside: which object a raycast
 * returns, which draw calls the recorder holds and in what order, and which screen rectangles are
 * cached. Most tests build a small tree on the fixture's canvas, run one frame so that layout and
 * drawing see it, then assert. The table-driven tests change one scene step by step with a frame
 * after each step, so a cached result that missed a change shows up as a failure. The last test
 * builds its own engine, because it compares frames that draw with frames that do not.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class Raycasts : public testing::UiTest
{
protected:
    // Adds an Image to a box, which gives it a graphic that raycasts can hit; a box alone has only
    // its rectangle. The rectangle is relative to the parent, and a null parent places the object
    // on the fixture's canvas.
    GameObject* Target(const std::string& name, GameObject* parent, Rect r)
    {
        GameObject* o = Box(name, parent, r);
        o->AddComponent<Image>();
        return o;
    }
};

TEST_F(Raycasts, LaterSiblingIsOnTop)
{
    GameObject* back = Target("Back", nullptr, {0, 0, 200, 200});
    GameObject* front = Target("Front", nullptr, {50, 50, 50, 50});
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({60, 60}), front);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), back);
    EXPECT_EQ(UiSystem::Raycast({300, 300}), nullptr);
    // Moving the front box to the first place puts it under the other one, so the point they
    // share, (60, 60), now belongs to the larger box.
    front->SetAsFirstSibling();
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({60, 60}), back);
}

TEST_F(Raycasts, HigherSortOrderWinsOverSceneOrder)
{
    GameObject* low = Target("Low", nullptr, {0, 0, 100, 100});
    GameObject* other = GameObject::Create("Canvas2");
    // The second canvas is later in the scene, so with equal sort orders it would win. Order -1
    // puts it under the fixture's canvas, which is at 0.
    other->AddComponent<Canvas>()->SetSortingOrder(-1);
    GameObject* under = Target("Under", other, {0, 0, 100, 100});
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), low);
    // -5 is below -1, so the two canvases swap and the same point now hits the other one.
    canvas->SetSortingOrder(-5);
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), under);
}

// One row of the canvas group table. The first flag goes to the group on the popup, the second
// decides whether the inner box gets a group of its own.
struct PassCase
{
    const char* name;
    bool blocksRaycasts;
    bool ignoreParentOnChild; // a nested group that blocks and ignores its parents
    const char* expected;
};

// Combines the UI fixture with gtest's parameter interface, so that each row runs as its own test
// on a fresh scene.
class GroupRaycasts : public Raycasts, public ::testing::WithParamInterface<PassCase>
{
};

TEST_P(GroupRaycasts, CanvasGroupStopsOrLetsThrough)
{
    const PassCase& c = GetParam();
    Target("Below", nullptr, {0, 0, 200, 200});
    GameObject* popup = Target("Popup", nullptr, {0, 0, 200, 200});
    popup->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.blocksRaycasts);
    GameObject* inner = Target("Inner", popup, {0, 0, 50, 50});
    if (c.ignoreParentOnChild)
    {
        // This group keeps its default of blocking raycasts. Ignoring its parents cuts it off from
        // the popup's setting, so the inner box is hit even where the popup lets the pointer
        // through.
        auto* g = inner->AddComponent<CanvasGroup>();
        g->SetIgnoreParentGroups(true);
    }
    RunFrames(1);
    // (100, 100) is on the popup but outside the 50 by 50 inner box; (10, 10) is inside both.
    GameObject* hit = UiSystem::Raycast({100, 100});
    GameObject* innerHit = UiSystem::Raycast({10, 10});
    // Fatal checks, since the names are read through both pointers below.
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(innerHit, nullptr);
    EXPECT_EQ(hit->Name() + "," + innerHit->Name(), c.expected);
}

// The last argument names each test after its row. gtest needs these names to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Groups, GroupRaycasts,
                         ::testing::Values(
                             //       name          blocks ignore  hits (outside inner, inside inner)
                             PassCase{"blocks", true, false, "Popup,Inner"},
                             PassCase{"passesThrough", false, false, "Below,Below"},
                             PassCase{"childIgnoresParent", false, true, "Below,Inner"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every object made after the first covers the same square and lies above it, so a single one that
// is not passed by would be returned instead.
TEST_F(Raycasts, SkipsInactiveDisabledAndNonTargets)
{
    GameObject* below = Target("Below", nullptr, {0, 0, 100, 100});
    GameObject* a = Target("Inactive", nullptr, {0, 0, 100, 100});
    a->SetActive(false);
    GameObject* b = Target("Disabled", nullptr, {0, 0, 100, 100});
    b->GetComponent<Image>()->SetEnabled(false);
    GameObject* c = Target("NoTarget", nullptr, {0, 0, 100, 100});
    c->GetComponent<Image>()->SetRaycastTarget(false);
    GameObject* label = Box("Label", nullptr, {0, 0, 100, 100});
    label->AddComponent<Text>()->SetRaycastTarget(false);
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({50, 50}), below);
}

TEST_F(Raycasts, MaskClipsChildrenHits)
{
    GameObject* view = Target("View", nullptr, {100, 100, 100, 100});
    view->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // In screen terms the item covers x 150 to 350 and y 150 to 170, while the view ends at x 200.
    // So (160, 160) hits the item, but (260, 160) is inside the item's own rectangle and still
    // hits nothing.
    GameObject* item = Target("Item", view, {50, 50, 200, 20});  // sticks out to the right
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({160, 160}), item);
    EXPECT_EQ(UiSystem::Raycast({260, 160}), nullptr);
    // A hidden mask graphic still catches raycasts.
    EXPECT_EQ(UiSystem::Raycast({110, 110}), view);
}

TEST_F(Raycasts, MaskClipsDrawing)
{
    GameObject* view = Target("View", nullptr, {100, 100, 100, 100});
    view->AddComponent<Mask>()->SetShowMaskGraphic(false);
    GameObject* inner = Target("Inner", view, {10, 10, 50, 50});
    inner->AddComponent<Mask>();
    Target("Item", inner, {0, 0, 10, 10});
    RunFrames(1);
    // Each kind is followed by a space, so the expected text ends with one too.
    std::string kinds;
    for (const auto& c : recorder->calls)
        kinds += c.kind + " ";
    // The hidden mask graphic is not drawn; the inner mask's clip is the intersection.
    EXPECT_EQ(kinds, "push rect push rect pop pop ");
    // Call 0 is the outer push and call 2 the inner one; call 1 is the inner mask's own graphic,
    // which is still shown. The inner rectangle lies wholly within the view, so the intersection
    // is the inner rectangle itself: 100 + 10 = 110, size 50.
    EXPECT_EQ(recorder->calls[0].rect, (Rect{100, 100, 100, 100}));
    EXPECT_EQ(recorder->calls[2].rect, (Rect{110, 110, 50, 50}));
}

TEST_F(Raycasts, CanvasGroupAlphaMultipliesDown)
{
    GameObject* panel = Target("Panel", nullptr, {0, 0, 100, 100});
    panel->GetComponent<Image>()->SetColor({1, 0, 0, 0.5f});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* child = Target("Child", panel, {0, 0, 10, 10});
    child->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RunFrames(1);
    ASSERT_EQ(recorder->calls.size(), 2u);
    // The panel gets its colour's alpha times its group's, 0.5 * 0.5. The child has an opaque
    // colour but two groups above its graphic, again 0.5 * 0.5; the panel's colour must not reach
    // it, or it would be 0.125.
    EXPECT_FLOAT_EQ(recorder->calls[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(recorder->calls[1].color.a, 0.25f);
}

TEST_F(Raycasts, CanvasesDrawInSortOrderAfterTheWorld)
{
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(10);
    // The image on the higher canvas is made first, so creation order alone would give the
    // opposite of the expected result.
    Target("TopImage", top, {0, 0, 10, 10})->GetComponent<Image>()->SetSprite("top");
    Target("BaseImage", nullptr, {0, 0, 10, 10})->GetComponent<Image>()->SetSprite("base");
    RunFrames(1);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0].what, "base");
    EXPECT_EQ(recorder->calls[1].what, "top");
}

// A canvas drawn by a camera is a plane in that camera's world: what the camera sees between
// itself and the plane is drawn over the canvas, the rest under it. Another camera's world
// stays under every canvas.
TEST_F(Raycasts, ACanvasCameraDrawsWhatIsNearerThanThePlaneOverTheCanvas)
{
    struct Case
    {
        const char* what;
        float z;               // the sprite's world z; the canvas camera is at z -10
        bool throughCanvasCam; // seen by the canvas's camera (else by another camera)
        bool overCanvas;
    };
    const Case cases[] = {
        {"in front of the plane", 0.0f, true, true},
        {"just before the plane", 89.0f, true, true},
        {"behind the plane", 200.0f, true, false},
        {"at the camera itself", -10.0f, true, false},
        {"behind the camera", -20.0f, true, false},
        {"in front, seen by another camera", 0.0f, false, false},
    };
    constexpr int UiLayer = 5;
    constexpr int OtherLayer = 6;
    GameObject* eye = GameObject::Create("UiCamera");
    eye->Transform().SetLocalPosition({0, 0, -10});
    auto* uiCamera = eye->AddComponent<Camera>();
    uiCamera->SetCullingMask(Camera::LayerBit(UiLayer));
    GameObject* otherEye = GameObject::Create("OtherCamera");
    // Both cameras stand at the same place, so in the last row only the camera that sees the
    // sprite differs from the first row.
    otherEye->Transform().SetLocalPosition({0, 0, -10});
    otherEye->AddComponent<Camera>()->SetCullingMask(Camera::LayerBit(OtherLayer));
    canvas->SetWorldCamera(uiCamera);
    Target("Panel", nullptr, {0, 0, 10, 10})->GetComponent<Image>()->SetSprite("panel");
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->AddComponent<SpriteRenderer>()->SetSprite("ripple");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sprite->Transform().SetLocalPosition({0, 0, c.z});
        // Each camera's culling mask holds one layer, so the layer alone picks the camera that
        // draws the sprite.
        sprite->SetLayer(c.throughCanvasCam ? UiLayer : OtherLayer);
        RunFrames(1);
        // Only image calls are compared, so calls of other kinds do not disturb the order. The
        // sprite is expected in every row, even behind the camera, where it counts as being under
        // the canvas.
        std::vector<std::string> images;
        for (const auto& call : recorder->calls)
            if (call.kind == "image")
                images.push_back(call.what);
        const std::vector<std::string> expected =
            c.overCanvas ? std::vector<std::string>{"panel", "ripple"} : std::vector<std::string>{"ripple", "panel"};
        EXPECT_EQ(images, expected);
    }
    // Without its camera the canvas is over the whole world again.
    canvas->SetWorldCamera(nullptr);
    // The same position and layer as the first row, where the sprite was over the panel. Only the
    // missing canvas camera can now put the panel last.
    sprite->Transform().SetLocalPosition({0, 0, 0});
    sprite->SetLayer(UiLayer);
    RunFrames(1);
    ASSERT_GE(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls.back().what, "panel");
}

// The pass finds its parts by the components' pass-kind bits: a component that goes takes
// its part with it, a derived graphic counts as a graphic, and a destroyed rectangle is no
// longer found.
TEST_F(Raycasts, PartsFollowTheComponentsAddedAndDestroyed)
{
    GameObject* box = Target("Box", nullptr, {0, 0, 100, 100});
    EXPECT_NE(box->PassKinds() & GraphicPart, 0);
    EXPECT_EQ(box->FindByKind<Graphic>(GraphicPart), box->GetComponent<Image>());
    EXPECT_EQ(RectTransform::Find(*box), box->GetComponent<RectTransform>());
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), box);

    // Destruction is deferred: the lookup stops finding the component at once, while the pass-kind
    // bit is checked only after a frame has run.
    Component::Destroy(box->GetComponent<Image>());
    EXPECT_EQ(box->FindByKind<Graphic>(GraphicPart), nullptr) << "gone as soon as it is pending";
    RunFrames(1);
    EXPECT_EQ(box->PassKinds() & GraphicPart, 0);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), nullptr);
    // A Text counts as a graphic and is a raycast target by default, so the box can be hit again
    // through a different component type.
    box->AddComponent<Text>()->SetText("x");
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({10, 10}), box);
}

// The pass keeps the root canvases it found between frames: every change to the trees that
// makes or unmakes a root canvas, and a new sort order, shows in the next frame.
TEST_F(Raycasts, RootCanvasesFollowEveryChangeBetweenFrames)
{
    Target("BaseImage", nullptr, {0, 0, 10, 10})->GetComponent<Image>()->SetSprite("base");
    GameObject* holder = Box("Holder", nullptr, {20, 20, 10, 10});
    GameObject* plain = GameObject::Create("Plain");
    // Null until the first step runs. The steps capture it by reference, so later ones see the
    // object made there.
    GameObject* top = nullptr;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
        size_t roots;
    };
    // The steps build on each other and their order matters: for example, the order of -1 set in
    // the second step stays until it is set to 0. While nested under the holder, the canvas is
    // drawn within its parent's tree, after the base image, and its own -1 does not move it to the
    // front.
    const Step steps[] = {
        {"a canvas made",
         [&] {
             top = GameObject::Create("Top");
             top->AddComponent<Canvas>()->SetSortingOrder(10);
             Target("TopImage", top, {0, 0, 10, 10})->GetComponent<Image>()->SetSprite("top");
         },
         {"base", "top"}, 2},
        {"a new sort order", [&] { top->GetComponent<Canvas>()->SetSortingOrder(-1); }, {"top", "base"}, 2},
        {"its canvas disabled", [&] { top->GetComponent<Canvas>()->SetEnabled(false); }, {"base"}, 1},
        {"enabled again", [&] { top->GetComponent<Canvas>()->SetEnabled(true); }, {"top", "base"}, 2},
        {"its object hidden", [&] { top->SetActive(false); }, {"base"}, 1},
        {"shown again", [&] { top->SetActive(true); }, {"top", "base"}, 2},
        {"moved into the other canvas's tree", [&] { top->SetParent(holder); }, {"base", "top"}, 1},
        {"moved out to the scene's roots", [&] { top->SetParent(nullptr); }, {"top", "base"}, 2},
        {"moved under a plain object", [&] { top->SetParent(plain); }, {"top", "base"}, 2},
        {"that object given a rectangle", [&] { plain->AddComponent<RectTransform>(); }, {"base"}, 1},
        {"its rectangle destroyed", [&] { Component::Destroy(plain->GetComponent<RectTransform>()); },
         {"top", "base"}, 2},
        {"the same sort order as the other", [&] { top->GetComponent<Canvas>()->SetSortingOrder(0); },
         {"base", "top"}, 2},
        {"its root moved before the other's", [&] { plain->SetAsFirstSibling(); }, {"top", "base"}, 2},
        {"its object destroyed, then its canvas's tree rescued", [&] {
             GameObject::Destroy(plain);
             top->SetParent(nullptr);
         },
         {"base", "top"}, 2},
        {"destroyed", [&] { GameObject::Destroy(top); }, {"base"}, 1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        RunFrames(1);
        std::vector<std::string> drawn;
        for (const auto& call : recorder->calls)
            drawn.push_back(call.what);
        EXPECT_EQ(drawn, step.drawn);
        EXPECT_EQ(UiSystem::RootCanvases().size(), step.roots);
    }
}

// The placement pass places again only what changed, and below it: each change between
// frames shows in the cached screen rectangles of the next frame, of the object changed and
// of its descendants.
TEST_F(Raycasts, CachedPlacementsFollowEveryChangeBetweenFrames)
{
    GameObject* panel = Box("Panel", nullptr, {100, 100, 200, 200});
    GameObject* child = Box("Child", panel, {10, 10, 50, 50});
    GameObject* leaf = Box("Leaf", child, {5, 5, 10, 10});
    GameObject* other = Box("Other", nullptr, {500, 100, 100, 100});
    GameObject* hidden = Box("Hidden", panel, {20, 20, 30, 30});
    hidden->SetActive(false);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        // A pointer to the variable rather than to the object, because one watched object does not
        // exist until its step has run.
        GameObject* const* watched;
        Rect expected;
    };
    GameObject* made = nullptr;
    // Steps add up, and offsets sum down the tree. The first gives the leaf x = 100 + 10 (panel
    // moved) + 10 + 5 = 125. Scale 2 doubles only what is below the panel's corner at (110, 100):
    // x = 110 + 2 * 15 = 140, y = 100 + 2 * 15 = 130, size 20. After changing parents the child
    // keeps its offset (20, 10), so x = 500 + 20 + 5 = 525.
    const Step steps[] = {
        {"the panel's local position", [&] { panel->Transform().SetLocalPosition({10, 0, 0}); }, &leaf,
         {125, 115, 10, 10}},
        {"the panel's local scale", [&] { panel->Transform().SetLocalScale({2, 2, 1}); }, &leaf,
         {140, 130, 20, 20}},
        {"scale back", [&] { panel->Transform().SetLocalScale({1, 1, 1}); }, &leaf, {125, 115, 10, 10}},
        {"a rectangle setter", [&] { child->GetComponent<RectTransform>()->SetAnchoredPosition({20, 10}); },
         &leaf, {135, 115, 10, 10}},
        {"shown after its parent moved", [&] { hidden->SetActive(true); }, &hidden, {130, 120, 30, 30}},
        {"moved under another parent", [&] { child->SetParent(other); }, &leaf, {525, 115, 10, 10}},
        {"made under a moved parent", [&] { made = Box("Made", other, {1, 2, 3, 4}); }, &made, {501, 102, 3, 4}},
        {"a sibling untouched by the move", [&] { other->Transform().SetLocalPosition({0, 50, 0}); }, &hidden,
         {130, 120, 30, 30}},
        {"the moved one's descendants", [] {}, &leaf, {525, 165, 10, 10}},
    };
    // Gives every active rectangle a cached placement first, so that the steps test updates and
    // not the first layout. The hidden box is inactive here and while the panel moves.
    RunFrames(1);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        RunFrames(1);
        const Rect r = RectTransform::Of(**step.watched).CachedScreenRect();
        EXPECT_FLOAT_EQ(r.x, step.expected.x);
        EXPECT_FLOAT_EQ(r.y, step.expected.y);
        EXPECT_FLOAT_EQ(r.width, step.expected.width);
        EXPECT_FLOAT_EQ(r.height, step.expected.height);
        EXPECT_EQ(RectTransform::Of(**step.watched).CachedScreenRect(), RectTransform::Of(**step.watched).ScreenRect())
            << "the cache agrees with the rectangle worked out through its parents";
    }
}

// A headless engine nobody watches draws nothing, yet lays the screen out as a drawn frame
// would; with draw counting on (as tests have it) the same frame draws.
TEST(HeadlessFrames, DrawNothingUnlessCountedButStillLayOut)
{
    for (const bool counted : {false, true})
    {
        SCOPED_TRACE(counted ? "counted" : "not counted");
        // A new engine for each round, so no objects or counts carry over. It is made before the
        // objects, which are created in the current engine.
        Engine engine;
        auto& headless = static_cast<HeadlessBackend&>(engine.Renderer());
        headless.SetCountDraws(counted);
        InstallUi(engine);
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* box = GameObject::Create("Box", root);
        RectTransform& rt = RectTransform::Of(*box);
        // With both anchors at one point the size delta is the whole size, so the widths expected
        // below are the ones set here.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({40, 30});
        box->AddComponent<Image>();
        engine.RunFrames(1);
        EXPECT_EQ(headless.LastFrameDraws(), counted ? 1 : 0);
        EXPECT_FLOAT_EQ(rt.CachedScreenRect().width, 40.0f);
        // A second size shows that layout keeps running on later frames too, and not just on the
        // first.
        rt.SetSizeDelta({80, 30});
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(rt.CachedScreenRect().width, 80.0f);
    }
}

} // namespace
} // namespace engine::ui
