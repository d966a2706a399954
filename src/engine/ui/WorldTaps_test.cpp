// Taps reach the UI before the world: a panel over a unit takes the tap, and the unit
// takes it where the panel is not.

#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class TapCounter final : public Component, public PointerHandler
{
public:
    int clicks = 0;
    bool OnPointerClick(const PointerEvent&) override { return ++clicks, true; }
};

using WorldTapTest = testing::UiTest;

TEST_F(WorldTapTest, ATapOnAWorldColliderBehindAUiPanelGoesToThePanel)
{
    GameObject* cameraObject = GameObject::Create("InGameCamera");
    cameraObject->Transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(3.6f);

    // A unit 2 x 2 units at the centre of the screen: pixels 540 to 740 across.
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* unitTaps = unit->AddComponent<TapCounter>();

    // A panel over the unit's left half.
    GameObject* panel = Box("Panel", nullptr, {500, 300, 140, 120});
    panel->AddComponent<Image>();
    int panelClicks = 0;
    panel->AddComponent<Button>()->OnClick().AddListener([&] { ++panelClicks; });

    struct Tap
    {
        Vector2 at;
        int panel;  // clicks so far
        int unit;
    };
    for (const Tap& t : {Tap{{600, 360}, 1, 0}, Tap{{700, 360}, 1, 1}, Tap{{620, 400}, 2, 1}, Tap{{900, 360}, 2, 1}})
    {
        Input::PushClick(t.at);
        RunFrames(1);
        EXPECT_EQ(panelClicks, t.panel) << t.at.x << "," << t.at.y;
        EXPECT_EQ(unitTaps->clicks, t.unit) << t.at.x << "," << t.at.y;
    }
    EXPECT_EQ(Input::Raycast({600, 360}), panel);
    EXPECT_EQ(Input::Raycast({700, 360}), unit);
}

} // namespace
} // namespace engine::ui
