/*
 * Builds the widget trees of the event mission panel, the goal event panel and their list rows,
 * and registers each builder under the name it is instantiated by. A builder receives its root
 * object, adds the component, makes pictures, texts and markers under it and stores them in the
 * component's fields, through which the component reaches them later. The lists are given the name
 * of their row template and not an object, so all four builders have to be registered before a
 * panel is opened. Covers start hidden, and the components show them as the state calls for.
 */
#include "events/EventMissionTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "events/EventTemplateParts.h"
#include "events/UIEventPanel_Goal.h"
#include "events/UIEventPanel_PumpkinMission.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using event_template::Gauge;
using event_template::Marker;
using event_template::PanelRoot;

using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

constexpr engine::Color CoverColor = Theme::WithAlpha(Theme::Cover, 0.78f);
// Used both for the list that makes the rows and for the registration, so the two names cannot
// drift apart.
constexpr const char* MissionItemTemplate = "UI/CommonUI/UIEventPanel_PumpkinMission_List_Item";
constexpr const char* GoalItemTemplate = "UI/CommonUI/UIEventPanel_Goal_List_ItemMission";

// Event missions ------------------------------------------------------------------------------

void BuildMissionItem(GameObject& root)
{
    // Placed by the list from the content's top-left corner, by their centre.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({560, 84});
    Picture(&root, "Sprites/event_mission_row", true);
    auto* item = root.AddComponent<UIEventPanel_PumpkinMission_List_Item>();
    // The whole row is one button and its markers are only pictures; the goal row below has a
    // button on each of two markers instead.
    item->Button = root.AddComponent<engine::ui::Button>();
    item->RewardItem = event_template::RewardCell(&root, {-238, 0}, 68);
    item->Point = kit::TextAt("Point", &root, {0, 0}, {10, 2}, {68, 18}, 13, engine::ui::TextAnchor::MiddleCenter);
    item->Title = kit::TextAt("Title", &root, {0, 1}, {92, -6}, {300, 28}, 19, TextAnchor::MiddleLeft);
    item->Explain = kit::TextAt("Explain", &root, {0, 1}, {92, -34}, {300, 22}, 14, TextAnchor::MiddleLeft);
    // The bar ends at 92 + 300 = 392, and the value text begins 4 to its right.
    item->ProgressBar = Gauge("ProgressBar", &root, {0, 0}, {92, 10}, {300, 14});
    item->ProgressValue = kit::TextAt("ProgressValue", &root, {0, 0}, {396, 6}, {40, 22}, 14, TextAnchor::MiddleLeft);
    // The box is 112 wide and ends 10 from the right edge of a 560 wide row, so it starts at 438,
    // clear of the lock cover, which ends at 434. All three markers go into it, so the item has to
    // show one at a time.
    GameObject* markers = Placed("Markers", &root, {1, 0.5f}, {-10, 0}, {112, 52});
    item->Button_Shortcut = Marker("Button_Shortcut", markers, "Sprites/event_marker_shortcut",
                                   kit::Text("ui_achievement_shortcut"));
    item->Button_Complete = Marker("Button_Complete", markers, "Sprites/event_marker_receive",
                                   kit::Text("ui_achievement_receive"));
    item->Button_Completed = Marker("Button_Completed", markers, "Sprites/event_marker_done",
                                    kit::Text("ui_achievement_complete"));
    // The lock cover lies over the texts and the bar but leaves the marker in sight.
    GameObject* cover = Placed("Disable", &root, {0, 0.5f}, {0, 0}, {434, 84});
    Fill(cover, CoverColor);
    item->DisableText = kit::TextAt("DisableText", cover, {0.5f, 0.5f}, {0, 0}, {420, 40}, 17, engine::ui::TextAnchor::MiddleCenter);
    cover->SetActive(false);
    item->Disable = cover;
}

void BuildMissionPanel(GameObject& root)
{
    auto* panel = PanelRoot(root)->AddComponent<UIEventPanel_PumpkinMission>();
    Picture(&root, "Sprites/event_mission_back");
    kit::TextAt("Title", &root, {0.5f, 1}, {0, -14}, {800, 44}, 28, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_event_mission_title"));
    panel->List = event_template::ListView<UIEventPanel_PumpkinMission_List>("List", &root, {180, -70}, {582, 460},
                                                                            MissionItemTemplate, 6);
    GameObject* all = Placed("Button_AllReceive", &root, {0.5f, 0}, {0, 20}, {220, 60});
    Picture(all, "Sprites/event_marker_receive", true);
    Label(all, "Text", 22, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_achievement_receive_all"));
    auto* button = all->AddComponent<UIEventPanel_PumpkinMission_Button_AllReceive>();
    button->Button = all->AddComponent<engine::ui::Button>();
    GameObject* cover = Stretched("Disable", all);
    Fill(cover, CoverColor);
    cover->SetActive(false);
    button->Disable = cover;
}

// Goal event ----------------------------------------------------------------------------------

void BuildGoalItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({580, 64});
    Picture(&root, "Sprites/event_mission_row", true);
    auto* item = root.AddComponent<UIEventPanel_Goal_List_ItemMission>();
    item->RewardSlot = event_template::RewardCell(&root, {-256, 0}, 50);
    item->TMP_Points = kit::TextAt("TMP_Points", &root, {0, 1}, {64, -4}, {60, 24}, 16, engine::ui::TextAnchor::MiddleCenter);
    item->TMP_Name = kit::TextAt("TMP_Name", &root, {0, 1}, {128, -4}, {300, 26}, 16, TextAnchor::MiddleLeft);
    item->ProgressBar = Gauge("ProgressBar", &root, {0, 0}, {128, 10}, {240, 12});
    item->TMP_ClearCount = kit::TextAt("TMP_ClearCount", &root, {0, 0}, {372, 4}, {60, 24}, 14, TextAnchor::MiddleLeft);
    GameObject* buttons = Placed("Buttons", &root, {1, 0.5f}, {-8, 0}, {110, 46});
    // The listeners hold a reference and not the raw pointer, so a click that comes after the item
    // is destroyed finds null and does nothing.
    engine::Ref<UIEventPanel_Goal_List_ItemMission> self(item);
    GameObject* reward = Marker("Reward", buttons, "Sprites/event_marker_receive", kit::Text("ui_achievement_receive"), true);
    reward->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [self]
        {
            if (auto* owner = self.Get())
                owner->OnClickReward();
        });
    item->Reward = reward;
    GameObject* go =
        Marker("Navigation", buttons, "Sprites/event_marker_shortcut", kit::Text("ui_achievement_shortcut"), true);
    go->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [self]
        {
            if (auto* owner = self.Get())
                owner->OnClickNavigation();
        });
    item->Navigation = go;
    item->Complete = Marker("Complete", buttons, "Sprites/event_marker_done", kit::Text("ui_achievement_complete"));
}

void BuildDayTab(GameObject* parent, int32_t day)
{
    const std::string name = "DayTab_" + std::to_string(day);
    // Tabs 120 wide stand 128 apart: day 1 begins at 20 and day 7 at 788.
    GameObject* o = Placed(name.c_str(), parent, {0, 1}, {20.0f + 128.0f * static_cast<float>(day - 1), -64},
                           {120, 48});
    Fill(o, engine::Color::Clear(), true);
    auto* tab = o->AddComponent<UIEventPanel_Goal_DayTab>();
    tab->Button = o->AddComponent<engine::ui::Button>();
    tab->Day = day;
    // The third column points at the tab's own fields, so one loop makes each look and stores it
    // where the tab expects it.
    const struct
    {
        const char* name;
        const char* sprite;
        engine::Ref<GameObject>* target;
    } looks[] = {{"Off", "Sprites/event_day_tab_off", &tab->Off},
                 {"On", "Sprites/event_day_tab_on", &tab->On},
                 {"Dim", "Sprites/event_day_tab_dim", &tab->Dim}};
    for (const auto& look : looks)
    {
        GameObject* part = Stretched(look.name, o);
        Picture(part, look.sprite);
        // Each look has its own text, which hides with it; all three are collected so that
        // DrawDayTexts can write the same day into each. Off comes first, so TMPs_Days[0] is its
        // text.
        tab->TMPs_Days.emplace_back(Label(part, "Text", 18, TextAnchor::MiddleCenter));
        part->SetActive(false);
        *look.target = part;
    }
    // After the loop, which leaves all three looks hidden.
    tab->Off->SetActive(true);
    // Needs Day and the collected texts, so it comes last.
    tab->DrawDayTexts();
}

// The rewards stand 104 apart and the bar is 728 = 7 * 104 wide. The first covers 182 to 274,
// within the bar's first seventh from 180 to 284; the last begins at 806 and ends at 898, within
// the seventh that ends at 908.
void BuildPointReward(UIEventPanel_Goal& panel, GameObject* parent, int index)
{
    const std::string name = "Reward_" + std::to_string(index + 1);
    // Each threshold's reward stands at its place along the bar: a seventh of it apiece.
    GameObject* o = Placed(name.c_str(), parent, {0, 0}, {182.0f + 104.0f * static_cast<float>(index), 34},
                           {92, 108});
    Fill(o, engine::Color::Clear(), true);
    auto* reward = o->AddComponent<UIEventPanel_Goal_PointReward>();
    reward->Button = o->AddComponent<engine::ui::Button>();
    // The one look left on at the start, so a reward reads as not reached until the panel draws
    // it.
    GameObject* off = Stretched("Off", o);
    Picture(off, "Sprites/event_day_tab_dim");
    reward->Off = off;
    GameObject* on = Stretched("On", o);
    Picture(on, "Sprites/event_day_tab_on");
    on->SetActive(false);
    reward->On = on;
    GameObject* fx = Stretched("Fx_Reward", o);
    Picture(fx, "Sprites/event_reward_glow");
    fx->SetActive(false);
    reward->Fx_Reward = fx;
    reward->RewardSlot = event_template::RewardCell(o, {0, 12}, 64);
    // Image_Reward and TMP_Count are the slot's own widgets under a second name; without a slot
    // they stay unset.
    if (reward->RewardSlot)
    {
        reward->Image_Reward = reward->RewardSlot->Icon;
        reward->TMP_Count = reward->RewardSlot->Count;
    }
    reward->TMP_Point = kit::TextAt("TMP_Point", o, {0.5f, 0}, {0, 2}, {90, 22}, 15, engine::ui::TextAnchor::MiddleCenter);
    GameObject* check = Placed("Check", o, {1, 1}, {-4, -4}, {30, 30});
    Picture(check, "Sprites/event_check");
    check->SetActive(false);
    reward->Check = check;
    // The position in Rewards ties a widget to its threshold, so the widgets have to be added in
    // rising order.
    panel.Rewards.emplace_back(reward);
}

void BuildGoalPanel(GameObject& root)
{
    auto* panel = PanelRoot(root)->AddComponent<UIEventPanel_Goal>();
    Picture(&root, "Sprites/event_mission_back");
    kit::TextAt("Title", &root, {0.5f, 1}, {0, -8}, {800, 44}, 26, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_week_event_name"));
    // Made in order of day, which is also the child order in which the tabs are found.
    for (int32_t day = 1; day <= UIEventPanel_Goal::LastDay; ++day)
        BuildDayTab(&root, day);
    panel->ListMission = event_template::ListView<UIListVertical>("ListMission", &root, {30, -124}, {880, 340},
                                                                   GoalItemTemplate, 5);
    GameObject* bottom = Placed("Points", &root, {0, 0}, {0, 0}, {940, 150});
    panel->TMP_Point = kit::TextAt("TMP_Point", bottom, {0, 0}, {20, 60}, {150, 40}, 26, engine::ui::TextAnchor::MiddleCenter);
    // The bar runs under the thresholds' rewards, each standing over its place on it.
    panel->PointProgresss = Gauge("PointProgresss", bottom, {0, 0}, {180, 10}, {728, 18});
    // LastDay serves as the number of rewards too: changing it changes both the tabs and the
    // rewards, but the spacings of 128 and 104 and the bar's width are fixed and have to be
    // changed with it.
    for (int i = 0; i < UIEventPanel_Goal::LastDay; ++i)
        BuildPointReward(*panel, bottom, i);
}

} // namespace

void RegisterEventMissionTemplates()
{
    engine::Templates::Register(MissionItemTemplate, BuildMissionItem);
    engine::Templates::Register(GoalItemTemplate, BuildGoalItem);
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_PumpkinMission", BuildMissionPanel);
    // The name differs from the class: what is instantiated under it is a UIEventPanel_Goal.
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_MissionWeek_En", BuildGoalPanel);
}
