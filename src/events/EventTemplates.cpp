/*
 * Builds the event window, its tabs and its attendance panels in code, and registers each builder
 * under the path its template is instantiated by. A builder receives the root object, adds the
 * component that drives it and stores the parts it creates in that component's fields; what the
 * parts show later is decided there. The lists name their item template by the same constants used
 * to register it. Parts that depend on state, such as marks, glows and badges, start inactive. The
 * bingo, mission and shop templates are registered along with these.
 */
#include "events/EventTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/BingoTemplates.h"
#include "events/EventMissionTemplates.h"
#include "events/EventShopTemplates.h"
#include "events/EventTemplateParts.h"
#include "events/UIAttendanceDayPanels.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEvent_List_ItemTap.h"
#include "events/UIEvent_List_Tap.h"
#include "events/UIEvent_Panel.h"
#include "events/UIMonthReward.h"
#include "events/UIMonthReward_ListItem.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/WidgetParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

// Both colours are translucent because they cover a whole day cell whose reward has to stay
// readable underneath.
constexpr engine::Color DoneColor = Theme::WithAlpha(Theme::DoneCover, 0.7f);
constexpr engine::Color OfferColor = Theme::WithAlpha(Theme::OfferGlow, 0.35f);
constexpr const char* TabTemplate = "UI/CommonUI/UIEvent_List_ItemTap";
constexpr const char* DayTemplate = "UI/CommonUI/UIMonthReward_ListItem";

using event_template::ListView;
using event_template::PanelRoot;
using event_template::PanelSize;
using event_template::RewardCell;

/// The taken mark over a day: a dark green veil with a tick.
GameObject* DoneMark(GameObject* parent)
{
    // Stretched over the parent, so a caller adds it after the cell's reward and count; siblings
    // made later are drawn on top.
    GameObject* done = Stretched("Complete", parent);
    Fill(done, DoneColor);
    Label(done, "Text", 34, TextAnchor::MiddleCenter)->SetText("\u2713");
    done->SetActive(false);
    return done;
}

// Window --------------------------------------------------------------------------------------

/// One look of a tab (selected or not): the button frame in its tone, icon, downloaded picture, name
/// and date.
GameObject* TabLook(UIEvent_List_ItemTap& item, const char* name, GameObject* parent, engine::Color color)
{
    // Each call appends one entry to each of the item's four lists, so the order of calls fixes
    // the index: `BuildTab` makes Off first, which gives Off index 0 and On index 1 in all of
    // them.
    GameObject* look = Stretched(name, parent);
    ui_template::ButtonFace(look, color, false);
    GameObject* icon = Placed("Image_Banner", look, {0, 0.5f}, {8, 0}, {54, 54});
    item.Images_Banner.emplace_back(Picture(icon, ""));
    GameObject* raw = Placed("RawImage_Banner", look, {0, 0.5f}, {8, 0}, {54, 54});
    item.RawImages_Banner.emplace_back(raw->AddComponent<engine::ui::RawImage>());
    // Shares the icon's place and size, so only one of the two is meant to be visible; the icon is
    // the one that starts active.
    raw->SetActive(false);
    item.TMP_SubName_1.emplace_back(
        kit::TextAt("TMP_SubName_1", look, {0, 1}, {70, -4}, {186, 40}, 17, TextAnchor::MiddleLeft));
    item.TMP_SubName_2.emplace_back(
        kit::TextAt("TMP_SubName_2", look, {0, 0}, {70, 6}, {186, 24}, 14, TextAnchor::MiddleLeft));
    return look;
}

void BuildTab(GameObject& root)
{
    // Placed by the list from the content's top-left corner, by their centre.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // Eight tabs of 70 take 560 of the tab list's 600 height, which leaves 40 for spacing.
    // Changing this height means checking the row count given in `BuildWindow`.
    RectTransform::Of(root).SetSizeDelta({264, 70});
    // Gives the root's button a surface to be tapped without drawing anything over the two looks.
    Fill(&root, engine::Color::Clear(), true);
    auto* item = root.AddComponent<UIEvent_List_ItemTap>();
    item->Button = root.AddComponent<engine::ui::Button>();
    // Keep Off before On: the picture and name lists are filled in this order.
    item->Off = TabLook(*item, "Off", &root, Theme::Slate);
    item->On = TabLook(*item, "On", &root, Theme::PrimaryButton);
    item->On->SetActive(false);
    // Hangs on the root rather than on a look, so switching between Off and On does not hide it.
    GameObject* badge = Placed("ContentNotice", &root, {1, 1}, {-6, -6}, {18, 18});
    auto* notice = badge->AddComponent<UICommonContentNotice>();
    GameObject* mark = Stretched("Mark", badge);
    Fill(mark, Theme::RedBright);
    mark->SetActive(false);
    GameObject* warning = Stretched("WarningMark", badge);
    Fill(warning, Theme::PrimaryButton);
    warning->SetActive(false);
    notice->Mark = mark;
    notice->WarningMark = warning;
    item->ContentNotice = notice;
}

void BuildWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // Takes raycasts, so taps beside the list and the panel do not fall through to whatever lies
    // behind the window.
    Fill(&root, Theme::Backdrop, true);
    ListView<UIEvent_List_Tap>("TabList", &root, {20, -20}, {280, 600}, TabTemplate, 8);
    // Exactly `PanelSize`, the size `PanelRoot` gives each panel, so a panel centred in this area
    // covers it without overlap or gap.
    GameObject* host = Placed("Panel", &root, {1, 1}, {-20, -20}, PanelSize);
    ui_template::PanelFace(host, Theme::Panel);
    host->AddComponent<UIEvent_Panel>();

    // Added last so that it is drawn above the tab list and the panel area.
    kit::BackButton(root);
}

// Panels --------------------------------------------------------------------------------------

void BuildMonthDay(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // Five rows of 92 take 460 of the 540 height that both month lists have, which leaves 80 for
    // spacing.
    RectTransform::Of(root).SetSizeDelta({100, 92});
    auto* day = root.AddComponent<UIMonthReward_ListItem>();
    day->Background = ui_template::ButtonFace(&root, Theme::InnerPanel);
    day->Button = root.AddComponent<engine::ui::Button>();
    day->Day = kit::TextAt("Day", &root, {0, 1}, {6, -2}, {40, 22}, 16, TextAnchor::MiddleLeft);
    // The cell lets taps through, so the whole day, reward included, answers to the root's button.
    day->RewardSlot = RewardCell(&root, {0, 2}, 56);
    day->RewardCount = kit::TextAt("RewardCount", &root, {0.5f, 0}, {0, 2}, {96, 20}, 14, engine::ui::TextAnchor::MiddleCenter);
    day->Complete = DoneMark(&root);
    // Made after the done mark and therefore drawn over it; both start hidden and the day's
    // component switches them.
    GameObject* offer = Stretched("AbleProd", &root);
    Fill(offer, OfferColor);
    offer->SetActive(false);
    day->AbleProd = offer;
}

void BuildMonthPanel(GameObject& root)
{
    auto* panel = PanelRoot(root)->AddComponent<UIMonthReward>();
    panel->TMP_Month = kit::TextAt("TMP_Month", &root, {0, 1}, {20, -12}, {300, 44}, 28, TextAnchor::MiddleLeft);
    panel->TMP_Term = kit::TextAt("TMP_Term", &root, {1, 1}, {-20, -12}, {420, 44}, 20, TextAnchor::MiddleRight);
    // The two lists share one day template and stand side by side: this one ends at 16 + 660 =
    // 676, the other runs from 720 to 880 within the panel's 940. Both end 606 below the top,
    // inside the height of 620.
    panel->NormalList = ListView<UIListVertical>("NormalList", &root, {16, -66}, {660, 540}, DayTemplate, 5);
    panel->Days7List = ListView<UIListVertical>("Days7List", &root, {720, -66}, {160, 540}, DayTemplate, 5);
}

/// The day buttons of the newcomer and period panels: seven cells in a row.
template <class B> B* DayButton(GameObject* parent, int day)
{
    // `B` needs only the members `Button`, `RewardSlot`, `TMP_Count` and `Complete`, so the two
    // reward types can share this layout without a common base. Days count from 1.
    const std::string name = "Reward_" + std::to_string(day);
    // A step of 128 leaves 12 between cells 116 wide. Day 1 starts at 20 and day 7 at 20 + 128 * 6
    // = 788, ending at 904 inside the 940 panel; an eighth day would not fit.
    GameObject* o = Placed(name.c_str(), parent, {0, 0.5f},
                           {20.0f + 128.0f * static_cast<float>(day - 1), -40}, {116, 200});
    auto* button = o->AddComponent<B>();
    ui_template::ButtonFace(o, Theme::InnerPanel);
    button->Button = o->AddComponent<engine::ui::Button>();
    kit::TextAt("Day", o, {0.5f, 1}, {0, -6}, {110, 28}, 20, engine::ui::TextAnchor::MiddleCenter)->SetText(std::to_string(day));
    button->RewardSlot = RewardCell(o, {0, 10}, 84);
    button->TMP_Count = kit::TextAt("TMP_Count", o, {0.5f, 0}, {0, 8}, {112, 36}, 14, engine::ui::TextAnchor::MiddleCenter);
    // A long count breaks onto a second line instead of running into the neighbouring day; the 36
    // high box has room for two lines at size 14.
    button->TMP_Count->SetWrap(true);
    button->Complete = DoneMark(o);
    return button;
}

void BuildNewbiePanel(GameObject& root)
{
    auto* panel = PanelRoot(root)->AddComponent<UIEventPanel_Newbie>();
    kit::TextAt("Title", &root, {0.5f, 1}, {0, -30}, {800, 50}, 30, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_newbie_attandence"));
    for (int day = 1; day <= 7; ++day)
    {
        auto* button = DayButton<UIEventPanel_Newbie_Reward>(&root, day);
        // `index` holds the day from 1, while the place in `Rewards` counts from 0: day 3 is
        // `Rewards[2]`.
        button->index = day;
        panel->Rewards.emplace_back(button);
    }
}

void BuildPeriodPanel(GameObject& root)
{
    auto* panel = PanelRoot(root)->AddComponent<UIEventPanel_7Attendance>();
    // Made before the day buttons so that the picture lies behind them. The buttons hang on the
    // root, not on this object, so they stay visible while it is inactive.
    GameObject* window = Stretched("Window", &root);
    panel->Image_Background = window->AddComponent<engine::ui::RawImage>();
    window->SetActive(false);
    panel->Window = window;
    for (int day = 1; day <= 7; ++day)
    {
        auto* button = DayButton<UIEventPanel_7Attendance_Reward>(&root, day);
        // Added once `DayButton` has finished the cell, so the glow lies above the reward and the
        // done mark.
        GameObject* offer = Stretched("Offer", &button->GameObject());
        Fill(offer, OfferColor);
        offer->SetActive(false);
        button->Offer = offer;
        // No index is set on these buttons here; the order of `Rewards` carries the day, with day
        // 1 at place 0.
        panel->Rewards.emplace_back(button);
    }
}

/// The account level tab's panel where the account level reward panel is not registered: its
/// title only, so the tab that opens first after sign-in shows a panel.
void BuildAccountPanel(GameObject& root)
{
    PanelRoot(root)->AddComponent<UIEventPanelBase>();
    kit::TextAt("Title", &root, {0.5f, 1}, {0, -30}, {800, 50}, 30, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_account_reward"));
}

} // namespace

// Has to run before the window is opened, because the window, its panels and its list items are
// all found by these paths. A path changed here must change wherever it is asked for.
void RegisterEventTemplates()
{
    engine::Templates::Register(TabTemplate, BuildTab);
    engine::Templates::Register(DayTemplate, BuildMonthDay);
    engine::Templates::Register("UI/UIEvent", BuildWindow);
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_MonthReward", BuildMonthPanel);
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_NewbieAttandence_En", BuildNewbiePanel);
    engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_7DaysReward_En", BuildPeriodPanel);
    // The account level reward panel of the missions takes the tab where it is registered.
    if (!engine::Templates::Exists("UI/SubUI/EventUI/UIEventPanel_AccountReward"))
        engine::Templates::Register("UI/SubUI/EventUI/UIEventPanel_AccountReward", BuildAccountPanel);
    RegisterBingoTemplates();
    RegisterEventMissionTemplates();
    RegisterEventShopTemplates();
}
