/*
 * Builds the object trees of the item popup, the bag screen and their two kinds of list entry in
 * code, and registers each builder under a template name. The window builders place frames, labels
 * and buttons, then store pointers to those parts in the public fields of the UI components, which
 * do the work at run time. Lists and cells refer to each other by template name, so a name has to
 * be the same where it is registered and where it is used. Reward cells come from a template that
 * is only instantiated here.
 */
#include "ui/ItemInfoTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBag_List_ItemSlot.h"
#include "ui/UIBag_SelectedItem.h"
#include "ui/UIBag_Tabs.h"
#include "ui/UICommonItemNaviationItem.h"
#include "ui/UICommonItemNavigationList.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIItemInfo.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";
constexpr const char* NaviItemTemplate = "UI/CommonUI/UICommonItemNaviationItem";
constexpr const char* BagCellTemplate = "UI/CommonUI/UIBag_List_ItemSlot";

// Puts a common reward slot under `parent`, centred on `position` relative to the anchor point.
// The result is null when the template gives no object, and the callers store it unchecked, so a
// `Slot` or `ItemSlot` field can be null.
UICommonRewardSlot* RewardCell(GameObject* parent, Vector2 anchor, Vector2 position)
{
    GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, parent);
    if (cell == nullptr)
        return nullptr;
    RectTransform& rt = RectTransform::Of(*cell);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(position);
    return cell->GetComponent<UICommonRewardSlot>();
}

// A scrolled list under `parent`: the view and a content anchored at its upper left.
template <class List> List* ScrolledList(GameObject* parent, const char* name, Vector2 position, Vector2 size,
                                         const char* slotTemplate, int visibleRows)
{
    GameObject* view = Placed(name, parent, {0, 1}, position, size);
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.25f));
    // The mask clips the content to the view, so that rows scrolled past the edge are not drawn
    // over the rest of the window.
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& rt = RectTransform::Of(*content);
    // A point anchor and a pivot at the upper left keep the content's top edge in place when its
    // height changes, so a longer list grows downwards. It starts at the size of the view.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta(size);
    scroll->SetContent(&rt);
    scroll->SetViewport(&RectTransform::Of(*view));
    // `List` can be any component with the three fields set below. It sits on the view, not on the
    // content, so hiding the list's object hides its background and rows together.
    auto* list = view->AddComponent<List>();
    list->ContentWindow = &rt;
    // This is the name of the entry template, not an object. That template has to be registered by
    // the time the list creates its rows.
    list->SlotObject = slotTemplate;
    list->ScrollableMaxItemCount = visibleRows;
    return list;
}

// List entries are placed from the content's upper left corner by their centres.
void ListEntry(GameObject& root, Vector2 size)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(size);
}

// One place in a navigation list: a 300 x 50 button with a 42-unit mark at the left and the
// place's name beside it. The mark spans 4 to 46, and the name starts at 54.
void BuildNaviItem(GameObject& root)
{
    ListEntry(root, {300, 50});
    ButtonFace(&root, TitleColor);
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<UICommonItemNaviationItem>();
    item->Image_Mark = Placed("Image_Mark", &root, {0, 0.5f}, {4, 0}, {42, 42})->AddComponent<engine::ui::Image>();
    item->TMP_NaviSite = Label(Placed("TMP_NaviSite", &root, {0, 0.5f}, {54, 0}, {240, 44}), "Text", 20,
                               TextAnchor::MiddleLeft);
}

// One bag cell, 106 units square: a reward slot in the middle, the count at the lower right and a
// selection frame over both. The frame is created last and starts hidden.
void BuildBagCell(GameObject& root)
{
    ListEntry(root, {106, 106});
    root.AddComponent<engine::ui::Button>();
    auto* cell = root.AddComponent<UIBag_List_ItemSlot>();
    cell->Slot = RewardCell(&root, {0.5f, 0.5f}, {0, 0});
    cell->TMP_Count = Label(Placed("TMP_Count", &root, {1, 0}, {-4, 2}, {100, 24}), "Text", 18, TextAnchor::LowerRight);
    GameObject* selected = Stretched("Selected", &root);
    auto* frame = selected->AddComponent<engine::ui::Image>();
    frame->SetSprite("Sprites/frame_selection");
    // The frame covers the whole cell, so it is kept out of pointer hits that are meant for the
    // cell's button.
    frame->SetRaycastTarget(false);
    selected->SetActive(false);
    cell->Selected = selected;
}

// The popup's parts hang under a centred 760 x 480 frame, while the window and info components sit
// on the root, which is stretched over the parent.
void BuildItemInfo(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {760, 480});
    Panel(frame, FrameColor);
    auto* info = root.AddComponent<UIItemInfo>();
    info->ItemSlot = RewardCell(frame, {0, 1}, {80, -80});
    info->ItemName = Label(Placed("ItemName", frame, {0, 1}, {150, -24}, {580, 40}), "Text", 28, TextAnchor::MiddleLeft);
    info->ItemExplanation =
        Label(Placed("ItemExplanation", frame, {0, 1}, {150, -70}, {580, 80}), "Text", 20, TextAnchor::UpperLeft);
    GameObject* countCaption = Placed("ItemCountText", frame, {0, 1}, {20, -150}, {120, 30});
    Label(countCaption, "Text", 18, TextAnchor::MiddleLeft)->SetText("Own");
    info->ItemCountText = countCaption;
    info->ItemCount = Label(Placed("ItemCount", frame, {0, 1}, {150, -150}, {200, 30}), "Text", 20, TextAnchor::MiddleLeft);
    // Both place lists are 350 wide and start at 20 and 390, which leaves a gap of 20 between
    // them. Four visible rows of 50 take 200 of the 220 units of height.
    info->NavigationList = ScrolledList<UICommonItemNavigationList>(frame, "NavigationList", {20, -200}, {350, 220},
                                                                    NaviItemTemplate, 4);
    info->UseNavigationList = ScrolledList<UICommonItemNavigationList>(frame, "UseNavigationList", {390, -200},
                                                                       {350, 220}, NaviItemTemplate, 4);
    GameObject* close = Placed("Button_Close", frame, {1, 1}, {-8, -8}, {48, 48});
    ButtonFace(close, NoColor);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIItemInfo_Button_Close>();
}

// The screen has a row of tabs, the item grid on the left and the detail panel on the right. The
// tabs and tags that start switched on are both number 0, and the parts shown at the start have to
// match them.
void BuildBag(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Panel(&root, FrameColor);
    GameObject* tabs = Placed("Tabs", &root, {0, 1}, {20, -20}, {800, 60});
    // The order matters: the index is cast to `UIBag_ListSlot::TabType` below, so each name has to
    // stand at the numeric value of its tab type.
    const char* names[] = {"Tab_Material", "Tab_Use", "Tab_Event", "Tab_Tavrin"};
    for (int i = 0; i < 4; ++i)
    {
        // Tabs start at 0, 200, 400 and 600 and are 190 wide, so the last one ends at 790 inside
        // the 800-unit row.
        GameObject* o = Placed(names[i], tabs, {0, 0.5f}, {200.0f * static_cast<float>(i), 0}, {190, 56});
        o->AddComponent<engine::ui::Button>();
        auto* tab = o->AddComponent<UIBag_TabType>();
        tab->Type = static_cast<UIBag_ListSlot::TabType>(i);
        GameObject* on = Stretched("On", o);
        ButtonFace(on, YesColor);
        GameObject* off = Stretched("Off", o);
        ButtonFace(off, NoColor);
        // Each tab holds both looks at once and shows one of them. Only the first tab starts with
        // `On` visible; the component gets both objects to switch between.
        on->SetActive(i == 0);
        off->SetActive(i != 0);
        tab->On = on;
        tab->Off = off;
    }
    // Seven cells of 106 need 742 of the 790 units of width, and five rows need 530 of the 580
    // units of height.
    ScrolledList<UIBag_ListSlot>(&root, "UIBag_ListSlot", {20, -100}, {790, 580}, BagCellTemplate, 5);

    GameObject* panel = Placed("UIBag_SelectedItem", &root, {1, 1}, {-20, -100}, {430, 580});
    RectTransform::Of(*panel).SetPivot({1, 1});
    Panel(panel, TitleColor);
    auto* selected = panel->AddComponent<UIBag_SelectedItem>();
    selected->Slot = RewardCell(panel, {0, 1}, {70, -70});
    selected->TMP_Name = Label(Placed("TMP_Name", panel, {0, 1}, {130, -20}, {290, 36}), "Text", 24, TextAnchor::MiddleLeft);
    selected->TMP_Count = Label(Placed("TMP_Count", panel, {0, 1}, {130, -60}, {290, 30}), "Text", 20, TextAnchor::MiddleLeft);
    selected->TMP_Explain =
        Label(Placed("TMP_Explain", panel, {0, 1}, {20, -130}, {390, 120}), "Text", 18, TextAnchor::UpperLeft);
    // The two tags choose which place list the panel shows. As with the tabs, the index becomes
    // the enum value, so `Tag_Get` has to be value 0 and `Tag_Use` value 1.
    for (int i = 0; i < 2; ++i)
    {
        GameObject* o = Placed(i == 0 ? "Tag_Get" : "Tag_Use", panel, {0, 1}, {20.0f + 200.0f * static_cast<float>(i), -260},
                               {190, 44});
        o->AddComponent<engine::ui::Button>();
        auto* tag = o->AddComponent<UIBag_TabNavi>();
        tag->Tag = static_cast<UIBag_SelectedItem::NaviTag>(i);
        GameObject* on = Stretched("On", o);
        ButtonFace(on, YesColor);
        GameObject* off = Stretched("Off", o);
        ButtonFace(off, NoColor);
        on->SetActive(i == 0);
        off->SetActive(i != 0);
        tag->On = on;
        tag->Off = off;
    }
    // Both lists take the same rectangle, so only one of them may be active at a time.
    selected->NaviList =
        ScrolledList<UICommonItemNavigationList>(panel, "NaviList", {20, -316}, {390, 244}, NaviItemTemplate, 4);
    selected->UseNaviList =
        ScrolledList<UICommonItemNavigationList>(panel, "UseNaviList", {20, -316}, {390, 244}, NaviItemTemplate, 4);
    // The `Tag_Get` look is on at the start, so its list stays visible and the other one is
    // hidden.
    selected->UseNaviList->GameObject().SetActive(false);
}

} // namespace

// The entry templates are used by name from the lists of both windows. Each call hands over a
// builder function, and no object is created here.
void RegisterItemInfoTemplates()
{
    engine::Templates::Register(NaviItemTemplate, BuildNaviItem);
    engine::Templates::Register(BagCellTemplate, BuildBagCell);
    engine::Templates::Register("UI/UIItemInfo", BuildItemInfo);
    engine::Templates::Register("UI/UIBag", BuildBag);
}
