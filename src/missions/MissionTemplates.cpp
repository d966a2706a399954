/*
 * Builds the achievement window and its list entries in code and registers the builders under
 * template names. A builder makes the object tree, adds the components and fills in their
 * references; what is shown later is up to those components. Window and entries meet only by name:
 * a list is given its entry's template name and no entry is made here. Buttons and pages are
 * paired through a shared `UIAchievementTap` value.
 */
#include "missions/MissionTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "missions/ProfileTemplates.h"
#include "missions/UIAccountLevelUp.h"
#include "missions/UIAccountReward.h"
#include "missions/UIAchievement.h"
#include "missions/UIAchievementMission_List.h"
#include "missions/UIAchievement_Button_MissionGetAll.h"
#include "missions/UIAchievementMission_ListItem.h"
#include "missions/UIAchievementDailyMission_List.h"
#include "missions/UIAchievementWeeklyMission_List.h"
#include "missions/UIAchievement_Button_DailyGetAll.h"
#include "missions/UIAchievement_Button_WeeklyGetAll.h"
#include "missions/UIAchievementTapWindow.h"
#include "missions/UIAchievementTrophy.h"
#include "missions/UIAchievement_Button_Tap.h"
#include "missions/UIAchievement_List.h"
#include "missions/UIAchievement_Button_GetAll.h"
#include "missions/UIAchievement_ListItem.h"
#include "missions/UICurrencyTrade.h"
#include "missions/UIMail.h"
#include "missions/UIRestReward.h"
#include "missions/VeltraPassTemplates.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Label;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Frame;
using ui_template::Placed;
using ui_template::Stretched;

// Used both for registering the entry and as the lists' `SlotObject`, so the two cannot drift
// apart.
constexpr const char* EntryTemplate = "UI/CommonUI/UIAchievement_ListItem";
constexpr const char* MissionEntryTemplate = "UI/CommonUI/UIAchievementMission_ListItem";
constexpr float EntryWidth = 940.0f;
// Five entries of 96 take 480 of the list's 540, even without gaps; a sixth would need 576 and so
// has to be scrolled to.
constexpr float EntryHeight = 96.0f;

// Labels are looked up while an object is built, so the texts have to be loaded before a template
// is instantiated, not before it is registered.
std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

// Entries -------------------------------------------------------------------------------------

/// The parts both entries have. The entry is one button: a click anywhere on it claims or goes,
/// by the state object shown.
void BuildEntryParts(GameObject& root, UIAchievementEntryBase& entry, const char* goLabelKey)
{
    // Fixed to the parent's top left corner with a set size, so an entry's position does not
    // depend on the size of the content around it.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({EntryWidth, EntryHeight});
    Fill(&root, Theme::InnerPanel, true);
    entry.Button = root.AddComponent<engine::ui::Button>();
    GameObject* icon = Placed("Icon", &root, {0, 0.5f}, {12, 0}, {72, 72});
    entry.Icon = Picture(icon, "");
    GameObject* trophy = Placed("TrophyIcon", &root, {0, 0.5f}, {92, 20}, {32, 32});
    entry.TrophyIcon = Picture(trophy, "");
    entry.Name = kit::TextAt("Name", &root, {0, 1}, {132, -8}, {460, 30}, 22);
    entry.Explanation = kit::TextAt("Explanation", &root, {0, 1}, {132, -38}, {460, 24}, 16);
    GameObject* track = Placed("GageTrack", &root, {0, 0}, {132, 12}, {420, 20});
    Fill(track, Theme::Track);
    // Built as wide as its track, 420. The entry gets the rectangle as well as the image, so it
    // can change the length and the sprite separately.
    GameObject* gage = Placed("Gage", track, {0, 0.5f}, {0, 0}, {420, 20});
    // Both names are set before the picture is made, because the picture starts with the normal
    // one.
    entry.GageSprite_Normal = "Sprites/bar_fill";
    entry.GageSprite_Complete = "Sprites/achieve_gage_complete";
    entry.GageImage = Picture(gage, entry.GageSprite_Normal);
    entry.Gage = &RectTransform::Of(*gage);
    entry.GageValue =
        kit::TextAt("GageValue", track, {0.5f, 0.5f}, {0, 0}, {420, 20}, 14, TextAnchor::MiddleCenter);
    GameObject* reward = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", &root);
    // Without a slot object the rest of the entry is still built, and `RewardInfo` is left
    // untouched.
    if (reward != nullptr)
    {
        RectTransform& rect = RectTransform::Of(*reward);
        rect.SetAnchors({1, 0.5f}, {1, 0.5f});
        rect.SetPivot({1, 0.5f});
        // The state looks take 16 + 168 = 184 from the right edge, so 200 leaves a gap of 16. The
        // slot then covers 660 to 740 of the 940, clear of the texts, which end at 132 + 460 =
        // 592.
        rect.SetAnchoredPosition({-200, 0});
        rect.SetSizeDelta({80, 80});
        entry.RewardInfo = reward->GetComponent<UICommonRewardSlot>();
    }
    GameObject* states = Placed("State", &root, {1, 0.5f}, {-16, 0}, {168, 56});
    // The three looks lie on top of each other in the same place, so one at a time should be
    // active. The label of the go look is the one word that differs between the two kinds of
    // entry.
    entry.Receive = kit::Look("Receive", states, Theme::PrimaryButton, Text("ui_achievement_receive"));
    entry.Shortcut = kit::Look("Shortcut", states, Theme::Slate, Text(goLabelKey));
    entry.Complete = kit::Look("Complete", states, Theme::GreenSoft, Text("ui_achievement_complete"));
}

// Adds to the shared parts what this entry's component also refers to: a second pair of texts and
// the two trophy marks.
void BuildEntry(GameObject& root)
{
    auto* entry = root.AddComponent<UIAchievement_ListItem>();
    BuildEntryParts(root, *entry, "ui_achievement_shortcut");
    entry->Name1 = kit::TextAt("Name1", &root, {0, 1}, {132, -8}, {460, 30}, 22);
    entry->Explanation1 = kit::TextAt("Explanation1", &root, {0, 1}, {132, -38}, {460, 24}, 16);
    // The second copies take the same words but stay hidden: drawn in the same place as
    // the first they doubled every line.
    entry->Name1->GameObject().SetActive(false);
    entry->Explanation1->GameObject().SetActive(false);
    // The two marks take exactly the place of the trophy icon, so switching from one to the other
    // moves nothing.
    GameObject* trophyOn = Placed("TrophyOn", &root, {0, 0.5f}, {92, 20}, {32, 32});
    GameObject* trophyOff = Placed("TrophyOff", &root, {0, 0.5f}, {92, 20}, {32, 32});
    Picture(trophyOff, "UIResource/achieve_trophy_empty");
    entry->TrophyOn = trophyOn;
    entry->TrophyOff = trophyOff;
    // The grade's icon belongs to the trophy mark.
    entry->TrophyIcon->GameObject().SetParent(trophyOn);
    // The icon was placed for the entry, at 92, 20. Inside the 32 by 32 mark it has to take the
    // mark's own rectangle. As a child of the mark it is now hidden together with it.
    RectTransform::Of(entry->TrophyIcon->GameObject()).StretchToParent();
}

// The shared parts are all this entry has; its trophy icon stays directly under the root.
void BuildMissionEntry(GameObject& root)
{
    auto* entry = root.AddComponent<UIAchievementMission_ListItem>();
    BuildEntryParts(root, *entry, "ui_achievement_go_stage");
}

// Window --------------------------------------------------------------------------------------

/// A masked vertical scroll view with a list of type L over the page's left part.
template <class L> L* ListView(GameObject* page, const char* slotTemplate)
{
    GameObject* view = Placed("List", page, {0, 1}, {0, -8}, {986, 540});
    // Clips the entries that lie outside the view while the content scrolls.
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Anchor and pivot are both the top left corner, so the content grows downward when its height
    // is raised and the first entry stays at the top.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta({986, 540});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* list = view->AddComponent<L>();
    // `L` has to offer these three fields. The list receives the content to fill and the name of
    // the template to fill it with.
    list->ContentWindow = &contentRect;
    list->SlotObject = slotTemplate;
    list->ScrollableMaxItemCount = 6;
    return list;
}

// `B` decides when claiming is possible; the button is built with both looks, and the type ties it
// to the page's own kind of mission.
template <class B> B* GetAllButton(GameObject* page)
{
    GameObject* o = Placed("Button_GetAll", page, {1, 0}, {-16, 16}, {200, 64});
    // The clear colour draws nothing but covers the whole 200 by 64 area of the button.
    Fill(o, engine::Color::Clear(), true);
    auto* button = o->AddComponent<B>();
    button->Enable = kit::Look("Enable", o, Theme::PrimaryButton, Text("ui_achievement_receive_all"));
    button->Disable = kit::Look("Disable", o, Theme::Slate, Text("ui_achievement_receive_all"));
    // Both looks have the same place and label, so one is hidden from the start.
    button->Disable->SetActive(false);
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

// Makes two nested objects and returns the inner one, to which the caller adds the content. The
// component sits on the outer one, so it stays active while the body it points to is hidden.
GameObject* Page(GameObject* window, UIAchievementTap tap, const char* name)
{
    GameObject* page = Stretched(name, window);
    auto* tapWindow = page->AddComponent<UIAchievementTapWindow>();
    tapWindow->Tap = tap;
    GameObject* body = Stretched("Window", page);
    tapWindow->Window = body;
    return body;
}

// The panel hangs outside its page, from -240 to -20 of the page's left edge. In a window 1280
// wide the pages begin at 260, so it covers 20 to 240, the same column as the tabs. As a child of
// the achievement page's body it comes and goes with that page.
void BuildTrophy(GameObject* page)
{
    // Under the tab buttons, left of the page: the list keeps the page's whole width.
    GameObject* panel = Frame("Trophy", page, {0, 0}, {-240, 64}, {220, 170});
    auto* trophy = panel->AddComponent<UIAchievementTrophy>();
    GameObject* picture = Placed("Image_Trophy", panel, {0, 1}, {8, -8}, {64, 64});
    trophy->Trophy = Picture(picture, "");
    // One line beside the picture: "Lv.2 Silver Trophy" fits the panel's width at this size.
    trophy->TorphyName =
        kit::TextAt("TorphyName", panel, {0, 1}, {76, -8}, {140, 40}, 16, TextAnchor::MiddleLeft);
    GameObject* bar = Placed("ProgressBar", panel, {0, 1}, {78, -52}, {100, 14});
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Picture(fill, "Sprites/bar_fill");
    // A scrollbar serves as the gauge, with the fill as its handle. It is not interactable, so the
    // player cannot drag it, and it starts at 0.
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    trophy->ProgressBar = bar->AddComponent<UIProgressBarBase>();
    trophy->ProgressBar->Bar = scrollbar;
    trophy->ProgressRate =
        kit::TextAt("ProgressRate", panel, {0, 1}, {180, -46}, {40, 24}, 14, TextAnchor::MiddleLeft);
    // Lays out four cells in two columns, row by row. Cell 3 gets x = 10 + 104 = 114 and y = -84 -
    // 38 = -122, and ends at 210 and -154, inside the panel's 220 by 170.
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "Grade" + std::to_string(i);
        const float x = 10.0f + 104.0f * static_cast<float>(i % 2);
        const float y = -84.0f - 38.0f * static_cast<float>(i / 2);
        GameObject* row = Placed(name.c_str(), panel, {0, 1}, {x, y}, {96, 32});
        GameObject* icon = Placed("Icon", row, {0, 0.5f}, {0, 0}, {30, 30});
        // Icon and score are added in the same pass, so the same index in both lists means the
        // same cell.
        trophy->Icons.push_back(Picture(icon, ""));
        trophy->Scores.push_back(
            kit::TextAt("Score", row, {1, 0.5f}, {0, 0}, {60, 30}, 18, TextAnchor::MiddleRight));
    }
}

void BuildWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    GameObject* window = Stretched("Window", &root);
    // The controller is on the root and the content in a child, so the content can be hidden
    // without switching off the controller.
    auto* controller = root.AddComponent<UIAchievement>();
    controller->Window = window;

    GameObject* title = Frame("Title", window, {0, 1}, {20, -12}, {360, 52});
    kit::TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {340, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_achievement_title"));

    // The tab buttons down the left edge.
    GameObject* tabs = Placed("Tabs", window, {0, 1}, {20, -80}, {220, 320});
    // The order of the rows is the order of the buttons from top to bottom. A row's `tap` has to
    // be one that a page below is made with, or its button has no page to show.
    const struct
    {
        UIAchievementTap tap;
        const char* name;
        const char* key;
    } tabRows[] = {
        {UIAchievementTap::Tap1_Mission, "Tap1_Mission", "ui_achievement_tab_stage"},
        {UIAchievementTap::Tap2_Achievemnet, "Tap2_Achievemnet", "ui_achievement_tab_achievement"},
        {UIAchievementTap::Tap3_DailyMission, "Tap3_DailyMission", "ui_achievement_tab_daily"},
        {UIAchievementTap::Tap4_WeeklyMission, "Tap4_WeeklyMission", "ui_achievement_tab_weekly"},
    };
    float y = 0;
    for (const auto& tab : tabRows)
    {
        GameObject* o = Placed(tab.name, tabs, {0, 1}, {0, y}, {220, 68});
        Fill(o, engine::Color::Clear(), true);
        auto* button = o->AddComponent<UIAchievement_Button_Tap>();
        button->Tap = tab.tap;
        button->Normal = kit::Look("Normal", o, Theme::Slate, Text(tab.key));
        button->Enable = kit::Look("Enable", o, Theme::PrimaryButton, Text(tab.key));
        // The tabs start in their normal look, none of them marked; choosing the first tab is not
        // done here.
        button->Enable->SetActive(false);
        button->Button = o->AddComponent<engine::ui::Button>();
        // 68 of height and a gap of 8: the buttons start at 0, -76, -152 and -228, and the last
        // ends at -296, within the 320 of the column.
        y -= 76;
    }

    GameObject* pages = Placed("Pages", window, {1, 1}, {-20, -80}, {1000, 620});
    ui_template::PanelFace(pages, Theme::Panel);
    // Each page gets the list and the claim-all button of its own kind. The stage missions have
    // their own entry template, while the other three lists share one.
    GameObject* stage = Page(pages, UIAchievementTap::Tap1_Mission, "Page_Mission");
    ListView<UIAchievementMission_List>(stage, MissionEntryTemplate);
    GetAllButton<UIAchievement_Button_MissionGetAll>(stage);
    GameObject* achievement = Page(pages, UIAchievementTap::Tap2_Achievemnet, "Page_Achievement");
    ListView<UIAchievement_List>(achievement, EntryTemplate);
    BuildTrophy(achievement);
    GetAllButton<UIAchievement_Button_GetAll>(achievement);
    GameObject* daily = Page(pages, UIAchievementTap::Tap3_DailyMission, "Page_DailyMission");
    ListView<UIAchievementDailyMission_List>(daily, EntryTemplate);
    GetAllButton<UIAchievement_Button_DailyGetAll>(daily);
    GameObject* weekly = Page(pages, UIAchievementTap::Tap4_WeeklyMission, "Page_WeeklyMission");
    ListView<UIAchievementWeeklyMission_List>(weekly, EntryTemplate);
    GetAllButton<UIAchievement_Button_WeeklyGetAll>(weekly);

    kit::BackButton(root);
}

} // namespace

// Registers the builders of the neighbouring windows too, so one call covers them all. Nothing is
// built until a name is instantiated. The entries also ask for the common reward slot, which is
// not among the three names registered directly here; the test fixture registers the common
// widgets first.
void RegisterMissionTemplates()
{
    RegisterAccountLevelUpTemplate();
    RegisterCurrencyTradeTemplate();
    RegisterMailTemplates();
    RegisterRestRewardTemplate();
    RegisterVeltraPassTemplates();
    RegisterProfileTemplates();
    RegisterAccountRewardTemplates();
    engine::Templates::Register(EntryTemplate, BuildEntry);
    engine::Templates::Register(MissionEntryTemplate, BuildMissionEntry);
    engine::Templates::Register("UI/UIAchievement", BuildWindow);
}
