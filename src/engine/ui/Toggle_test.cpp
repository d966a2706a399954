/*
 * Drives toggles with pointer clicks and checks their states and the order of their events. Every
 * toggle's listener appends its number and "+" or "-" to one shared string, so a single comparison
 * covers which toggles changed, which way and in what order.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class ToggleTest : public testing::UiTest
{
protected:
    Toggle* MakeToggle(int i)
    {
        GameObject* o = Box("Toggle" + std::to_string(i), nullptr, {i * 100.0f, 0, 90, 50});
        // A raycast hits only objects with a graphic, so without the image the clicks would miss
        // the toggle.
        o->AddComponent<Image>();
        auto* t = o->AddComponent<Toggle>();
        t->OnValueChanged().AddListener([this, i](bool on) { events += std::to_string(i) + (on ? "+" : "-"); });
        return t;
    }
    void Tap(int i)
    {
        // The middle of toggle i, as they are 90 by 50 and 100 apart: toggle 2 spans 200 to 290
        // and is clicked at 245. The click is only queued here; the frame delivers it.
        Input::PushClick({i * 100.0f + 45, 25});
        RunFrames(1);
    }
    std::string events;
};

TEST_F(ToggleTest, ClickFlipsWhileInteractable)
{
    Toggle* t = MakeToggle(0);
    GameObject* check = Box("Check", &t->GameObject(), {0, 0, 10, 10});
    t->SetCheckGraphic(check->AddComponent<Image>());
    Tap(0);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(check->GetComponent<Image>()->Enabled());
    Tap(0);
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(check->GetComponent<Image>()->Enabled());
    t->SetInteractable(false);
    Tap(0);
    EXPECT_FALSE(t->IsOn());
    t->SetIsOnWithoutNotify(true);
    // Neither the click while not interactable nor the silent switch adds an event, though the
    // silent one does change the state.
    EXPECT_EQ(events, "0+0-");
}

struct GroupCase
{
    const char* name;
    bool allowSwitchOff;
    std::vector<int> taps;
    const char* events;
    const char* on; // which are on at the end
};

class ToggleGroups : public ToggleTest, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(ToggleGroups, KeepAtMostOneOn)
{
    const GroupCase& c = GetParam();
    GameObject* holder = GameObject::Create("Group", canvasObject);
    auto* group = holder->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(c.allowSwitchOff);
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i)
    {
        toggles.push_back(MakeToggle(i));
        toggles.back()->SetGroup(group);
    }
    for (int i : c.taps)
        Tap(i);
    EXPECT_EQ(events, c.events);
    std::string on;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->IsOn())
            on += std::to_string(i);
    EXPECT_EQ(on, c.on);
}

// In "switchOver" the tap on 2 makes the group switch 0 off before 2 raises its own event, hence
// "0-" before "2+". In "lastStaysOn" the second tap is refused, so it leaves no event at all.
INSTANTIATE_TEST_SUITE_P(Groups, ToggleGroups,
                         ::testing::Values(
                             //        name             allowOff taps      events         on
                             GroupCase{"switchOver", false, {0, 2}, "0+0-2+", "2"},
                             GroupCase{"lastStaysOn", false, {1, 1}, "1+", "1"},
                             GroupCase{"switchOffAllowed", true, {1, 1}, "1+1-", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::ui
