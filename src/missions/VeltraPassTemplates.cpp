/*
 * Builds the season-pass window in code: each builder fills a bare root object with pictures,
 * texts and components, then stores the parts that change at run time in the components' fields.
 * RegisterVeltraPassTemplates ties the builders to template names, and the pieces find each other
 * by those names: a tab page stores the name of its content, a list the name of its rows. The
 * track's bar, nodes, row labels and premium shade are placed from shared constants and the reward
 * list's slot start, so they move together.
 */
#include "missions/VeltraPassTemplates.h"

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
#include "missions/UIVeltraPass.h"
#include "missions/UIVeltraPassTapWindow.h"
#include "missions/UIVeltraPass_Button_Tap.h"
#include "missions/UIVeltraPassAchievement_Item.h"
#include "missions/UIVeltraPassDaily_Button_ReceiveAll.h"
#include "missions/UIVeltraPassDaily_List.h"
#include "missions/UIVeltraPassWeekly_Button_ReceiveAll.h"
#include "missions/UIVeltraPassWeekly_List.h"
#include "missions/UIVeltraPassReward.h"
#include "missions/UIVeltraPassReward_Button_Buy.h"
#include "missions/UIVeltraPassReward_List.h"
#include "missions/UIVeltraPassReward_ListItem.h"
#include "missions/UIVeltraPassReward_ListItem_Button_Reward.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{
namespace veltra_pass_templates
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

constexpr engine::Color Shade = Theme::WithAlpha(Theme::Cover, 0.72f);

// These names serve both as registration keys and as the values given to the lists and tab pages,
// so a lookup and its registration cannot drift apart.
constexpr const char* StepTemplate = "UI/CommonUI/UIVeltraPassReward_ListItem";
constexpr const char* MissionTemplate = "UI/CommonUI/UIVeltraPassAchievement_Item";
constexpr const char* RewardContent = "UI/SubUI/UIVeltraPassReward";
constexpr const char* DailyContent = "UI/SubUI/UIVeltraPassDaily";
constexpr const char* WeeklyContent = "UI/SubUI/UIVeltraPassWeekly";

constexpr float PageWidth = 1240.0f;
constexpr float PageHeight = 560.0f;
constexpr float StepWidth = 124.0f;
constexpr float StepHeight = 320.0f;
// The bar runs through the step nodes, above the claim buttons (content coordinates).
constexpr float BarY = -40.0f;
// The 110 to the left of the track hold the row labels, which start at 10 and are 92 wide, so they
// end at 102.
constexpr float TrackX = 110.0f;
constexpr float TrackTop = -100.0f;
constexpr float TrackHeight = 388.0f;
// The free and premium claim buttons, from the step's centre.
constexpr float FreeY = 34.0f;
// The rows are 34 + 116 = 150 apart from centre to centre; with buttons 112 high this leaves 38
// between them for the claim strip that hangs below the free button.
constexpr float PremiumY = -116.0f;

// The text is looked up when a builder runs and then stored as a plain string, so a label keeps
// the wording of that moment.
std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

// The position and size belong to a box called `name`; the returned text is a child of that box
// called "Text". A search by `name` therefore finds the box, not the text component.
engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// A labelled look of a button, shown or hidden by its owner.
GameObject* Look(const char* name, GameObject* parent, const std::string& sprite, const std::string& label,
                 int fontSize = 20)
{
    GameObject* o = Stretched(name, parent);
    Picture(o, sprite);
    Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(label);
    return o;
}

// Returns null when the slot template gives no object or the object has no UICommonRewardSlot, so
// a caller must check before using the result. `position` is the slot's centre, because the pivot
// is set to the middle.
UICommonRewardSlot* RewardSlot(GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    GameObject* reward = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (reward == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*reward);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({size, size});
    return reward->GetComponent<UICommonRewardSlot>();
}

// Reward track ----------------------------------------------------------------------------------

UIVeltraPassReward_ListItem_Button_Reward* ClaimButton(const char* name, GameObject* step, float y,
                                                       UIVeltraPassReward_ListItem_Button_Reward::Type type)
{
    // The order in which the children are created is the order in which they are drawn: glow at
    // the back, then the reward, the claim strip, and the taken cover in front of everything.
    GameObject* o = Placed(name, step, {0.5f, 0.5f}, {0, y}, {112, 112});
    Picture(o,
            type == UIVeltraPassReward_ListItem_Button_Reward::Type::Basic ? "Sprites/pass_step_free"
                                                                           : "Sprites/pass_step_premium",
            true);
    auto* button = o->AddComponent<UIVeltraPassReward_ListItem_Button_Reward>();
    button->RewardType = type;
    GameObject* glow = Placed("Enable", o, {0.5f, 0.5f}, {0, 0}, {132, 132});
    Picture(glow, "Sprites/event_reward_glow");
    button->Enable = glow;
    // The slot sits 6 above the button's centre: its lower edge is at 56 + 6 - 42 = 20 from the
    // button's bottom, which keeps the reward clear of the claim strip.
    button->Reward = RewardSlot(o, {0.5f, 0.5f}, {0, 6}, 84);
    if (button->Reward)
    {
        // This brings the slot in front of the glow. The claim strip and the taken cover are
        // created afterwards, so they still end up in front of the slot.
        button->Reward->GameObject().SetAsLastSibling();
        // A tap on the reward claims it: the slot's own button (the item info) stays off.
        if (auto* slotButton = button->Reward->GameObject().GetComponent<engine::ui::Button>())
            slotButton->SetEnabled(false);
    }
    GameObject* claim = Placed("ButtonObj", o, {0.5f, 0}, {0, -20}, {96, 28});
    Picture(claim, "Sprites/event_marker_receive");
    Label(claim, "Text", 16, TextAnchor::MiddleCenter)->SetText(Text("ui_season_pass_claim"));
    button->ButtonObj = claim;
    GameObject* taken = Stretched("Disable", o);
    Fill(taken, Shade);
    Picture(Placed("Check", taken, {0.5f, 0.5f}, {0, 0}, {56, 56}), "Sprites/mark_check");
    button->Disable = taken;
    // The three looks start hidden, so a step shows neither a claim nor a taken mark before its
    // state is known.
    for (GameObject* look : {glow, claim, taken})
        look->SetActive(false);
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

// Builds one step of the track. Its top-left anchors match those of the track's content, so the
// list can place steps in content coordinates.
void BuildStep(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({StepWidth, StepHeight});
    auto* step = root.AddComponent<UIVeltraPassReward_ListItem>();
    // The node sits on the track's bar; the bar is not part of the step.
    const float top = StepHeight / 2.0f;
    // BarY is measured in the content, but children of the step are placed from the step's centre,
    // which the list puts at SlotStart_Y. Subtracting it converts one into the other and keeps the
    // node on the bar if either constant changes.
    const float node = BarY - UIVeltraPassReward_List::SlotStart_Y;
    Picture(Placed("Node", &root, {0.5f, 0.5f}, {0, node}, {30, 30}), "Sprites/pass_step_node");
    // The lit node has the same place and size as the plain one and is created after it, so
    // showing it covers the plain node and nothing has to be hidden.
    GameObject* complete = Placed("CheckComplete", &root, {0.5f, 0.5f}, {0, node}, {30, 30});
    Picture(complete, "Sprites/pass_step_node_on");
    step->CheckComplete = complete;
    GameObject* checkOn = Placed("CheckOn", &root, {0.5f, 0.5f}, {40, node}, {24, 24});
    Picture(checkOn, "Sprites/mark_check");
    step->CheckOn = checkOn;
    // The text's centre is 160 - 56 = 104 above the step's centre, so its lower edge is at 104 -
    // 13 = 91, just clear of the free button, whose top is at 34 + 56 = 90.
    step->PointValue = TextAt("PointValue", &root, {0.5f, 0.5f}, {0, top - 56}, {StepWidth, 26}, 20,
                              TextAnchor::MiddleCenter);
    step->Reward =
        ClaimButton("Reward", &root, FreeY, UIVeltraPassReward_ListItem_Button_Reward::Type::Basic);
    step->PremiumReward =
        ClaimButton("PremiumReward", &root, PremiumY, UIVeltraPassReward_ListItem_Button_Reward::Type::Extra);
    step->Button = root.AddComponent<engine::ui::Button>();
    // The step as a whole does not react to taps; the two claim buttons inside it do.
    step->Button->SetInteractable(false);
}

/// The track: a masked, horizontally scrolled view with the bar and the steps in its content.
GameObject* BuildTrack(GameObject* page, UIVeltraPassReward& reward)
{
    // The width is 1240 - 110 - 10 = 1120: the row labels take the left side and a margin of 10
    // stays on the right.
    const Vector2 size{PageWidth - TrackX - 10, TrackHeight};
    GameObject* view = Placed("ListWindow", page, {0, 1}, {TrackX, TrackTop}, size);
    // The fill gives the mask its shape and lets a drag start in the gaps between steps.
    Fill(view, Theme::Shade(0.25f), true);
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top left, widening the content adds room on the right and leaves the
    // first step where it is.
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(size);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));

    // The bar is created before the list adds any step, so the step nodes are drawn over it.
    GameObject* bar = GameObject::Create("ProgressBar", content);
    RectTransform& barRect = RectTransform::Of(*bar);
    barRect.SetAnchors({0, 1}, {0, 1});
    barRect.SetPivot({0, 0.5f});
    barRect.SetAnchoredPosition({UIVeltraPassReward_List::SlotStart_X, BarY});
    // The bar has no width yet. Its rect goes to the list below, and the left pivot keeps the
    // bar's start fixed when the width is set.
    barRect.SetSizeDelta({0, 14});
    Picture(bar, "Sprites/bar_back");
    GameObject* fill = Stretched("Fill", bar);
    Picture(fill, "Sprites/pass_bar_fill");
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    // A scrollbar serves as the progress display, with the fill as its handle. It is not
    // interactable, so a drag cannot change the shown progress.
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    auto* progress = bar->AddComponent<UIProgressBarBase>();
    progress->Bar = scrollbar;
    reward.ProgressBar = progress;

    auto* list = view->AddComponent<UIVeltraPassReward_List>();
    list->ContentWindow = &contentRect;
    list->SlotObject = StepTemplate;
    list->ScrollableMaxItemCount = 8;
    list->ProgressBar = &barRect;
    reward.ListWindow = view;

    // The premium row stays shaded while the pass is not owned; the shade lets drags through.
    GameObject* band = Placed("DisableVeltraReward", view, {0, 1},
                              {0, UIVeltraPassReward_List::SlotStart_Y + PremiumY + 60}, {size.x, 124});
    // The band belongs to the view and not to the content, so it stays in place while the steps
    // scroll beneath it. It reaches 60 above and 64 below the centre of the premium buttons, which
    // covers their 56 each way with a little to spare.
    Fill(band, Theme::WithAlpha(Theme::Cover, 0.55f));
    reward.DisableVeltraReward = band;
    return view;
}

/// The page position of the top of a row of claim buttons at `y` from the steps' centre.
float RowTop(float y)
{
    // Adds up the track's top in the page, the steps' centre in the track and the row's offset;
    // the last 56 is half a claim button's height, from centre to top edge. For the free row that
    // is -100 + 34 + 56 = -10 plus SlotStart_Y, for the premium row -160 plus the same.
    return TrackTop + UIVeltraPassReward_List::SlotStart_Y + y + 56.0f;
}

// The header ends at 8 + 88 = 96 below the page's top and the track starts at 100, so a taller
// header needs a lower TrackTop.
void BuildRewardContent(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* reward = root.AddComponent<UIVeltraPassReward>();

    GameObject* header = Frame("Header", &root, {0, 1}, {10, -8}, {PageWidth - 20, 88});
    reward->SeasonValue = TextAt("SeasonValue", header, {0, 1}, {20, -6}, {360, 40}, 30);
    TextAt("EndDateLabel", header, {0, 0}, {20, 6}, {120, 30}, 18)->SetText(Text("ui_season_pass_end"));
    reward->EndDate = TextAt("EndDate", header, {0, 0}, {140, 6}, {240, 30}, 18);
    TextAt("TotalPointLabel", header, {1, 0.5f}, {-220, 0}, {260, 40}, 20, TextAnchor::MiddleRight)
        ->SetText(Text("ui_season_pass_points"));
    reward->TotalPoint =
        TextAt("TotalPoint", header, {1, 0.5f}, {-20, 0}, {190, 48}, 34, TextAnchor::MiddleRight);

    // Row labels left of the track: free above, premium below with its lock.
    GameObject* free = Placed("FreeLabel", &root, {0, 1}, {10, RowTop(FreeY)}, {92, 112});
    Picture(free, "Sprites/pass_row_free");
    Label(free, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_season_pass_free"));
    GameObject* premium = Placed("PremiumLabel", &root, {0, 1}, {10, RowTop(PremiumY)}, {92, 112});
    Picture(premium, "Sprites/pass_row_premium");
    Label(premium, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_season_pass_premium"));
    GameObject* lock = Placed("DisableLock", premium, {0.5f, 1}, {0, 18}, {44, 44});
    Picture(lock, "Sprites/icon_lock");
    // The lock over the row label goes with the shade that BuildTrack stores in
    // DisableVeltraReward: both stand for a pass that is not owned.
    reward->DisableLock = lock;

    // Also fills the ProgressBar, ListWindow and DisableVeltraReward fields of `reward`, which is
    // why the returned view is not needed here.
    BuildTrack(&root, *reward);

    // The track ends at 100 + 388 = 488 below the page's top and this button begins at 560 - 6 -
    // 60 = 494, which leaves a gap of 6.
    GameObject* buy = Placed("Button_Buy", &root, {1, 0}, {-16, 6}, {300, 60});
    // The fill is invisible and is there to catch taps over the whole rectangle; the visible faces
    // are separate children.
    Fill(buy, engine::Color::Clear(), true);
    auto* button = buy->AddComponent<UIVeltraPassReward_Button_Buy>();
    GameObject* active = Stretched("Active", buy);
    Picture(active, "Sprites/event_marker_receive");
    // Only the dim face is handed to the button. The active face stays on, and the dim one hides
    // it by lying in front.
    GameObject* dim = Stretched("Dim", buy);
    Picture(dim, "Sprites/event_marker_shortcut");
    Fill(Stretched("Shade", dim), Theme::Shade(0.35f));
    button->Dim = dim;
    // The label and the price are created after both faces, so they stay readable in either state.
    TextAt("Label", buy, {0, 0.5f}, {14, 0}, {150, 60}, 22)->SetText(Text("ui_season_pass_buy"));
    button->Price = TextAt("Price", buy, {1, 0.5f}, {-14, 0}, {130, 60}, 22, TextAnchor::MiddleRight);
    button->Button = buy->AddComponent<engine::ui::Button>();
}

// Missions --------------------------------------------------------------------------------------

void BuildMissionRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({1080, 100});
    Picture(&root, "Sprites/event_mission_row", true);
    auto* row = root.AddComponent<UIVeltraPassAchievement_Item>();
    row->Button = root.AddComponent<engine::ui::Button>();
    // The icon has no sprite yet; it depends on the mission the row is given.
    row->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {14, 0}, {72, 72}), "");
    row->Name = TextAt("Name", &root, {0, 1}, {100, -8}, {500, 30}, 22);
    row->Explanation = TextAt("Explanation", &root, {0, 1}, {100, -38}, {500, 24}, 16);
    GameObject* track = Placed("GageTrack", &root, {0, 0}, {100, 12}, {400, 20});
    Fill(track, Theme::Track);
    // The gauge is fixed at its left edge, so a change of width moves just its right end. Its full
    // width equals the track's 400.
    GameObject* gage = Placed("Gage", track, {0, 0.5f}, {0, 0}, {400, 20});
    row->GageSprite_Normal = "Sprites/bar_fill";
    row->GageSprite_Complete = "Sprites/achieve_gage_complete";
    row->GageImage = Picture(gage, row->GageSprite_Normal);
    row->Gage = &RectTransform::Of(*gage);
    row->GageValue =
        TextAt("GageValue", track, {0.5f, 0.5f}, {0, 0}, {400, 20}, 14, TextAnchor::MiddleCenter);
    GameObject* points = Placed("Point", &root, {1, 0.5f}, {-330, 0}, {150, 60});
    Picture(points, "Sprites/pass_point_badge");
    TextAt("PointLabel", points, {0, 0.5f}, {10, 0}, {40, 40}, 16)->SetText("SP");
    row->RewardPoint =
        TextAt("RewardPoint", points, {1, 0.5f}, {-12, 0}, {90, 40}, 22, TextAnchor::MiddleRight);
    // The right side is filled inwards from the row's edge: the state box takes 20 to 188, the
    // reward slot 200 to 280, and the points badge starts at 330.
    row->RewardInfo = RewardSlot(&root, {1, 0.5f}, {-240, 0}, 80);
    GameObject* states = Placed("State", &root, {1, 0.5f}, {-20, 0}, {168, 56});
    // The three looks share one box and start visible, so the row has to set each of them whenever
    // its state changes, or the last one covers the others.
    row->Receive = Look("Receive", states, "Sprites/event_marker_receive", Text("ui_achievement_receive"));
    row->Shortcut =
        Look("Shortcut", states, "Sprites/event_marker_shortcut", Text("ui_achievement_shortcut"));
    row->Complete = Look("Complete", states, "Sprites/event_marker_done", Text("ui_achievement_complete"));
}

// The daily and weekly pages differ only in their list type L and claim-all button type B. B must
// have the `Disable` and `Button` fields set below.
template <class L, class B> void BuildMissionContent(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    ui_template::VerticalListView<L>("List", &root, {0, 1}, {20, -8}, {1200, 460}, MissionTemplate, 5,
                                     Theme::Shade(0.2f));
    GameObject* o = Placed("Button_ReceiveAll", &root, {1, 0}, {-20, 14}, {220, 64});
    Fill(o, engine::Color::Clear(), true);
    auto* button = o->AddComponent<B>();
    // No reference to this look is kept: it stays on, and the disabled look covers it while shown.
    Look("Enable", o, "Sprites/event_marker_receive", Text("ui_achievement_receive_all"), 22);
    GameObject* disable =
        Look("Disable", o, "Sprites/event_marker_shortcut", Text("ui_achievement_receive_all"), 22);
    Fill(Stretched("Shade", disable), Theme::Shade(0.35f));
    button->Disable = disable;
    button->Button = o->AddComponent<engine::ui::Button>();
}

// Window ----------------------------------------------------------------------------------------

void BuildWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    root.AddComponent<UIVeltraPass>();

    GameObject* title = Frame("Title", &root, {0, 1}, {20, -12}, {360, 52});
    TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {340, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_season_pass_title"));

    // `name` becomes part of two object names, "Button_Daily" and "Tap_Daily" for example, and
    // those are looked up as text elsewhere, so a changed name breaks the lookups without a
    // compile error.
    const struct
    {
        UIVeltraPassTap tap;
        const char* name;
        const char* key;
        const char* content;
    } tabs[] = {
        {UIVeltraPassTap::Reward, "Reward", "ui_season_pass_tab_reward", RewardContent},
        {UIVeltraPassTap::Daily, "Daily", "ui_season_pass_tab_daily", DailyContent},
        {UIVeltraPassTap::Weekly, "Weekly", "ui_season_pass_tab_weekly", WeeklyContent},
    };
    GameObject* buttons = Placed("Tabs", &root, {0, 1}, {400, -14}, {660, 52});
    GameObject* pages = Placed("Pages", &root, {0.5f, 1}, {0, -76}, {PageWidth, PageHeight});
    ui_template::PanelFace(pages, Theme::Panel);
    // Tabs are 200 wide and start every 216, at 0, 216 and 432. The last one ends at 632, inside
    // the 660 of the strip; a fourth would not fit.
    float x = 0;
    for (const auto& tab : tabs)
    {
        const std::string buttonName = std::string("Button_") + tab.name;
        GameObject* o = Placed(buttonName.c_str(), buttons, {0, 0.5f}, {x, 0}, {200, 52});
        Fill(o, engine::Color::Clear(), true);
        auto* button = o->AddComponent<UIVeltraPass_Button_Tap>();
        button->ButtonTap = tab.tap;
        button->Normal = Look("Normal", o, "Sprites/pass_tab_off", Text(tab.key), 22);
        button->Enable = Look("Enable", o, "Sprites/pass_tab_on", Text(tab.key), 22);
        // No tab is marked as selected at first; the first tab message switches the right one on.
        button->Enable->SetActive(false);
        button->Button = o->AddComponent<engine::ui::Button>();
        x += 216;

        const std::string pageName = std::string("Tap_") + tab.name;
        // The pages lie on top of each other over the same area, so one at a time may show its
        // content.
        auto* window = Stretched(pageName.c_str(), pages)->AddComponent<UIVeltraPassTapWindow>();
        window->Tap = tab.tap;
        // Only the template's name is stored. The content is built when its tab is first selected,
        // which keeps opening the window cheap.
        window->WindowObject = tab.content;
    }

    GameObject* back = Placed("Button_Back", &root, {1, 1}, {-20, -12}, {120, 52});
    ui_template::ButtonFace(back, Theme::SecondaryButton);
    Label(back, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

} // namespace veltra_pass_templates
} // namespace

// Nothing is built here. The call has to come before the first instantiation of any of these
// names.
void RegisterVeltraPassTemplates()
{
    namespace t = veltra_pass_templates;
    engine::Templates::Register(t::StepTemplate, t::BuildStep);
    engine::Templates::Register(t::MissionTemplate, t::BuildMissionRow);
    engine::Templates::Register(t::RewardContent, t::BuildRewardContent);
    // The two instantiations of BuildMissionContent are separate functions, so each page gets its
    // own list and button types under its own name.
    engine::Templates::Register(
        t::DailyContent, t::BuildMissionContent<UIVeltraPassDaily_List, UIVeltraPassDaily_Button_ReceiveAll>);
    engine::Templates::Register(
        t::WeeklyContent,
        t::BuildMissionContent<UIVeltraPassWeekly_List, UIVeltraPassWeekly_Button_ReceiveAll>);
    engine::Templates::Register("UI/UIVeltraPass", t::BuildWindow);
}
