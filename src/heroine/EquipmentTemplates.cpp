// The templates of the equipment screens: the info window's equipment tab.

#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "core/Type_Attribution.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfoEquipmentTap.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_BaseButtonInfo.h"
#include "heroine/UICharacterInfo_Equipment_Button_AutoEnchant.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantListCancel.h"
#include "heroine/UICharacterInfo_Equipment_Button_Enhance.h"
#include "heroine/UICharacterInfo_Equipment_Button_Enhance1.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceCancel.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceItem.h"
#include "heroine/UICharacterInfo_Equipment_Button_Exit.h"
#include "heroine/UICharacterInfo_Equipment_Button_Kepad.h"
#include "heroine/UICharacterInfo_Equipment_Button_MultiEnhance.h"
#include "heroine/UICharacterInfo_Equipment_Button_MultiEnhanceCancel.h"
#include "heroine/UICharacterInfo_Equipment_Button_Next.h"
#include "heroine/UICharacterInfo_Equipment_Button_Previous.h"
#include "heroine/UICharacterInfo_Equipment_Button_StopEnhance.h"
#include "heroine/UICharacterInfo_Equipment_Button_TapMove.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceDirect.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceDirectClose.h"
#include "heroine/UICharacterInfo_Equipment_LowerLeftSet.h"
#include "heroine/UICharacterInfo_Equipment_MultResultCount.h"
#include "heroine/UICharacterInfo_Equipment_MultResultEquip.h"
#include "heroine/UICharacterInfo_Equipment_MultResultList.h"
#include "heroine/UICharacterInfo_Equipment_MultResultStat.h"
#include "heroine/UICharacterInfo_Equipment_MultenCountSet.h"
#include "heroine/UICharacterInfo_Equipment_NoticeText.h"
#include "heroine/UICharacterInfo_Equipment_PercentInfo.h"
#include "heroine/UICharacterInfo_Equipment_StatList.h"
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"
#include "heroine/UICharacterInfo_Equipment_ToggleSet.h"
#include "heroine/UICharacterInfo_Equipment_first.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/UITemplateParts.h"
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
using namespace kit;

// Stat rows per piece: more than the scroll threshold, so a long list shows it scrolls.
constexpr int StatRows = 10;
// The step from one stat row of the tab to the next: rows are 30 high, so 34 leaves a gap of 4.
// The view height, the content height and each row's position derive from it.
constexpr float StatRowHeight = 34.0f;
// How many grade pictures GradeFrames names; the pictures are numbered from 1 up to and including
// this value.
constexpr int FrameGrades = 5;
// The right edge of the last column in BuildStatItem: NextBox starts at 238 and is 98 wide, which
// gives 336. Widening a column means moving those after it and this total.
constexpr float StatItemWidth = 336.0f;
// At 0.45 the 720 by 400 stage becomes 324 by 180, a little more than the 300 by 170 forge box, so
// the forge's mask cuts a thin border off.
constexpr float ForgeArtScale = 0.45f;
// Used twice: as the key under which BuildStatItem is registered and as the SlotObject of the stat
// lists. Both must be the same string, or a list would ask for a row template that isn't
// registered.
constexpr const char* StatItemTemplate = "UI/CommonUI/UICharacterInfo_Equipment_StatListItem";

/// A clickable rectangle carrying the button component B, with a labelled look.
template <class B> B* LabelledButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                       Vector2 size, engine::Color color, const std::string& label)
{
    // ButtonAt returns the component B rather than its object, so callers can chain on it or fill
    // its fields. The label becomes a child called "Text", drawn over the button's face.
    B* button = ButtonAt<B>(name, parent, anchor, position, size, color);
    Label(&button->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    return button;
}

// The list is indexed from 0 while the pictures count from 1: entry 0 is frame_grade_1 and entry 4
// is frame_grade_5. The tab and the piece cells take their grade pictures from here, so they share
// one order.
std::vector<std::string> GradeFrames()
{
    std::vector<std::string> names;
    for (int i = 1; i <= FrameGrades; ++i)
        names.push_back("Sprites/frame_grade_" + std::to_string(i));
    return names;
}

// Builds the tab's object tree under the root and hands the parts to the components that fill
// them. Names, levels and stat values get no content here, only their place, and the component
// fields are the way to reach them later. A field left out here would stay unset on the built tab.
void BuildEquipmentTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tap = root.AddComponent<UICharacterInfoEquipmentTap>();
    // The visible tree hangs under this child, while the tab component sits on the root above it.
    // Hiding Window therefore leaves the component's own object active.
    GameObject* window = Stretched("Window", &root);
    tap->Window = window;
    tap->SlotEquipmentGradeImages = GradeFrames();
    // One panel per equipment slot. The same index is used for every per-slot array of the tab, so
    // frame, icon, level, name, stats and scroll of one piece stay together.
    for (size_t slot = 0; slot < UICharacterInfoEquipmentTap::SlotCount; ++slot)
    {
        // Panels are 300 wide and 320 apart, leaving 20 between them: slot 0 starts at x 20 and
        // slot 1 at x 340.
        const std::string name = "Equipment" + std::to_string(slot);
        GameObject* panel =
            Placed(name.c_str(), window, {0, 1}, {20.0f + 320.0f * static_cast<float>(slot), -20}, {300, 520});
        PanelFace(panel, Theme::Panel);
        GameObject* cell = Placed("Cell", panel, {0.5f, 1}, {0, -16}, {110, 110});
        Fill(cell, Theme::InnerPanel);
        // Frame, icon and level are created in this order because later siblings draw over earlier
        // ones: the icon lies on the grade frame, and the level text on the icon.
        tap->Equipment_Frames[slot] = Picture(Stretched("Frame", cell), "Sprites/frame_grade_1");
        tap->Equipment_Icons[slot] = Picture(Placed("Icon", cell, {0.5f, 0.5f}, {0, 0}, {90, 90}), "");
        tap->Equipment_Levels[slot] = TextAt("Level", cell, {1, 0}, {-4, 4}, {60, 24}, 18, TextAnchor::LowerRight);
        tap->Equipment_Names[slot] =
            TextAt("Name", panel, {0.5f, 1}, {0, -136}, {280, 30}, 20, TextAnchor::MiddleCenter);

        // Seven whole rows: 7 * 34 - 4 = 234, where the 4 taken off is the gap below the seventh
        // row. The mask cuts off what lies beyond.
        GameObject* view = Placed("StatScroll", panel, {0.5f, 0}, {0, 16}, {280, 7 * StatRowHeight - 4});
        view->AddComponent<engine::ui::Mask>();
        Fill(view, engine::Color::Clear(), true);
        auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        GameObject* content = GameObject::Create("Stats", view);
        // Anchors and pivot are both at the top left, so the content hangs from the view's upper
        // edge and rows at negative y run downwards from there.
        RectTransform& rect = RectTransform::Of(*content);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        // Room for all ten rows, active or not: 10 * 34 = 340 against a view of 234, so the list
        // can travel 106.
        rect.SetSizeDelta({280, StatRows * StatRowHeight});
        // The scroll needs both: the content is what it moves, the viewport is what bounds the
        // movement. The view serves as its own viewport.
        scroll->SetContent(&rect);
        scroll->SetViewport(&RectTransform::Of(*view));
        // The tab gets the content object, not the single texts. A row is thus identified by its
        // child name, "Stat0" to "Stat9", with "Name" and "Value" below it; renaming these affects
        // whoever looks them up.
        tap->Equipment_Stats[slot] = content;
        tap->Equipment_StatScrollRects[slot] = scroll;
        for (int row = 0; row < StatRows; ++row)
        {
            const std::string rowName = "Stat" + std::to_string(row);
            // Row 0 sits at y 0, row 1 at -34 and row 9 at -306, which ends at -336, inside the
            // content's 340.
            GameObject* line =
                Placed(rowName.c_str(), content, {0, 1}, {0, -StatRowHeight * static_cast<float>(row)}, {280, 30});
            Fill(line, Theme::InnerPanel);
            TextAt("Name", line, {0, 0.5f}, {10, 0}, {160, 28}, 18);
            TextAt("Value", line, {1, 0.5f}, {-10, 0}, {110, 28}, 18, TextAnchor::MiddleRight);
            // Rows start hidden, so a piece with fewer than ten stats doesn't show empty bars; a
            // row has to be switched on when it gets its text.
            line->SetActive(false);
        }
    }
    auto* enhance = LabelledButtonAt<UICharacterInfo_Equipment_Button_Enhance1>("Button_Enhance", window, {1, 0}, {-90, 30},
                                                                                {160, 50}, Theme::PrimaryButton,
                                                                                Text("ui_equipment_enhance"));
    // The row of the tab's buttons, and the name of the piece the enhance button opens on.
    auto* buttons = window->AddComponent<UICharacterInfo_Equipment_BaseButtonInfo>();
    buttons->EnhanceButton = &enhance->GameObject();
    // Must run before the Find below. Button_Enchant isn't created in this function, so the lookup
    // by name can succeed only once this call has added it under the window.
    AddEquipmentTabEnchant(window);
    buttons->EnchantButton = window->Find("Button_Enchant");
    auto* first = root.AddComponent<UICharacterInfo_Equipment_first>();
    // The name is right-aligned and ends at -260. The enhance button is 160 wide and ends at -90,
    // so its left edge is at -250 and a gap of 10 remains between the two.
    first->EquipmentName = TextAt("EquipmentName", window, {1, 0}, {-260, 30}, {200, 50}, 18, TextAnchor::MiddleRight);
}

// One row of a stat list: icon, name, current value, an arrow and the boxed next value, laid out
// left to right. It sets its anchors and size but not a position, which is up to the list that
// creates the row.
void BuildStatItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({StatItemWidth, 30});
    auto* item = root.AddComponent<UICharacterInfo_Equipment_StatListItem>();
    // Starts at 1 and stops before StatEnd, so StatIcons[0] holds the picture of stat 1. Reading
    // the list by a stat's enum value takes an offset of one.
    for (int stat = 1; stat < static_cast<int>(Type_Attribution::StatEnd); ++stat)
        item->StatIcons.push_back("Sprites/icon_stat_" + std::to_string(stat));
    item->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {0, 0}, {26, 26}), "");
    // One line each: the longest stat name ("Critical Damage") and a rate with two decimals
    // and its bonus ("0.05% (+0.05%)") fit their columns.
    item->StatName = TextAt("StatName", &root, {0, 0.5f}, {28, 0}, {100, 28}, 12);
    item->StatValue = TextAt("StatValue", &root, {0, 0.5f}, {128, 0}, {96, 28}, 12, TextAnchor::MiddleRight);
    // Next keeps the arrow's object instead of its text component, so that the arrow can be
    // switched on and off as a whole. The next line gets the text back from that object.
    item->Next = &TextAt("Next", &root, {0, 0.5f}, {224, 0}, {12, 28}, 12, TextAnchor::MiddleCenter)->GameObject();
    item->Next->GetComponent<engine::ui::Text>()->SetText(">");
    // The box is the parent of the next value, so it must exist first, and hiding the box hides
    // the value with it.
    item->NextBox = Placed("NextBox", &root, {0, 0.5f}, {238, 0}, {98, 28});
    Fill(item->NextBox.Get(), Theme::InnerPanel);
    item->NextStatValue = TextAt("NextStatValue", item->NextBox.Get(), {0.5f, 0.5f}, {0, 0}, {94, 28}, 12,
                                 TextAnchor::MiddleRight);
    // With wrapping on, a value slightly too wide would break into a second line and leave its 28
    // high column. The arrow is left out of the loop because it is a single character.
    for (engine::ui::Text* text : {item->StatName.Get(), item->StatValue.Get(), item->NextStatValue.Get()})
        text->SetWrap(false);
}

/// A piece cell: grade frame, icon and level, with the frame pictures of the grades.
template <class S> S* PieceCell(S* cell, float iconSize)
{
    // Works for any component that has SlotEquipmentGradeImages, Frame, Icon and Level: here the
    // clickable UICharacterInfo_Equipment_Slot and the plain UICharacterInfo_Equipment_Slot1. The
    // component must already be attached, since the parts become children of its object. It is
    // returned so that the call can wrap the creation of the cell.
    cell->SlotEquipmentGradeImages = GradeFrames();
    // Grade 1 is just the starting picture; the list of grade frames above lets the cell swap it
    // for the grade of the piece it shows.
    cell->Frame = Picture(Stretched("Frame", &cell->GameObject()), "Sprites/frame_grade_1");
    cell->Icon = Picture(Placed("Icon", &cell->GameObject(), {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize}), "");
    cell->Level = TextAt("Level", &cell->GameObject(), {1, 0}, {-4, 2}, {60, 24}, 18, TextAnchor::LowerRight);
    return cell;
}

/// A list of stat rows built from the stat row template.
template <class L> L* StatListAt(GameObject* parent, Vector2 position, Vector2 size, int visibleRows)
{
    // Builds a masked panel with a content object inside and puts the list component L on the
    // panel. No rows are made here: L only learns the row template, where rows start and how many
    // fit. L must offer the four fields set at the end.
    GameObject* stats = Placed("StatList", parent, {0, 1}, position, size);
    PanelFace(stats, Theme::Panel, true);
    stats->AddComponent<engine::ui::Mask>();
    GameObject* content = GameObject::Create("Content", stats);
    RectTransform::Of(*content).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(*content).SetPivot({0, 1});
    // The content starts exactly as large as the panel. Pivot and anchors at the top left keep its
    // upper edge in place if it is made taller for more rows.
    RectTransform::Of(*content).SetSizeDelta(size);
    auto* list = stats->AddComponent<L>();
    // Rows are placed by their middle, so the start is half the list's width: 170 for a width of
    // 340. A row of 336 then has 2 to spare on either side.
    list->SlotStart_X = size.x / 2.0f;
    list->ContentWindow = &RectTransform::Of(*content);
    list->SlotObject = StatItemTemplate;
    // Has to agree with the height passed in: it is the number of rows that fit without scrolling,
    // 4 for a height of 134 and 8 for 260.
    list->ScrollableMaxItemCount = visibleRows;
    return list;
}

/// The popup's own result effect: the two skeleton layers around the piece in the forge area,
/// and the result panel over the whole popup that a tap (or, in a run, the clock) closes.
/// The forge is never empty: from the start it shows the selected piece (the display redraws
/// on each selection) on the equipment skin, with both layers at their idle loop.
void BuildEnhanceDirect(GameObject* frame, GameObject* forge)
{
    // The effect component goes on the frame, but its two layers and the piece are placed in the
    // forge, and its result panel covers the frame. Both objects must exist before this call.
    constexpr const char* Skeleton = "UISkeletons/fx_ui_enhance_direction_SkeletonData";
    auto* direct = frame->AddComponent<UICharacterInfo_Equipment_EnhanceDirect>();
    // Makes one skeleton layer. Both layers load the same skeleton with the same skin and
    // animation, and differ only in name and in their place among the forge's children.
    const auto layer = [&](const char* name)
    {
        GameObject* o = Placed(name, forge, {0.5f, 0.5f}, {0, 0}, {300, 170});
        // The forge art is drawn for a 720 by 400 stage: scaled down, its anvil sits under the
        // piece and its glow rings it inside the box.
        o->Transform().SetLocalScale({ForgeArtScale, ForgeArtScale, 1});
        auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
        // Comes before the skin and the animation, because both are looked up in the loaded
        // skeleton.
        figure->Initialize(Skeleton);
        // The front layer lies over the piece, so neither layer may catch the pointer.
        figure->SetRaycastTarget(false);
        figure->SetSkin(UICharacterInfo_Equipment_EnhanceDirect::Skin_Equipment);
        // Without an animation state the loop is skipped and the figure is still returned, so Back
        // and Front are set either way. The idle animation runs on track 0, and the final true
        // makes it loop.
        if (engine::skeleton::AnimationState* state = figure->GetAnimationState())
            state->SetAnimation(0, UICharacterInfo_Equipment_EnhanceDirect::Animation_Idle_weapon_upgrade, true);
        return figure;
    };
    // The creation order is the drawing order: back layer, then the piece, then the front layer.
    // Moving the piece's creation before or after both layers would take it out from between them.
    direct->Back = layer("Back");
    auto* shown = PieceCell(Placed("DirectionEquipmentSlot", forge, {0.5f, 0.5f}, {0, 0}, {96, 96})
                                ->AddComponent<UICharacterInfo_Equipment_Slot1>(), 78);
    direct->DirectionEquipmentSlot = shown;
    direct->Front = layer("Front");

    // The panel's background is itself the close button, as large as the 1000 by 560 frame, so a
    // tap beside the inner panel closes it too.
    auto* close = ButtonAt<UICharacterInfo_Equipment_EnhanceDirectClose>("Popup", frame, {0.5f, 0.5f}, {0, 0}, {1000, 560},
                                                                          Theme::Dim);
    direct->Popup = close;
    GameObject* panel = ui_template::Frame("Panel", &close->GameObject(), {0.5f, 0.5f}, {0, 0}, {460, 300});
    // The success and failure bars share one position and size, and both start hidden. The result
    // decides which one is switched on; with both active the failure bar would cover the other.
    direct->SucceedFx = Placed("SucceedFx", panel, {0.5f, 1}, {0, -14}, {420, 8});
    Fill(direct->SucceedFx.Get(), Theme::GoldLight);
    direct->FailFx = Placed("FailFx", panel, {0.5f, 1}, {0, -14}, {420, 8});
    Fill(direct->FailFx.Get(), Theme::EnhanceFail);
    direct->SucceedFx->SetActive(false);
    direct->FailFx->SetActive(false);
    auto* slot = PieceCell(ButtonAt<UICharacterInfo_Equipment_Slot>("EquipmentSlot", panel, {0.5f, 1}, {0, -36}, {110, 110},
                                                                    Theme::InnerPanel), 90);
    // This slot component is a button elsewhere in the popup, where it selects a piece. Here it
    // only displays the result, so its button is switched off.
    slot->SetButtonEnable(false);
    direct->EquipmentSlot = slot;
    direct->ItemName = TextAt("ItemName", panel, {0.5f, 1}, {0, -156}, {420, 34}, 22, TextAnchor::MiddleCenter);
    direct->ResultText = TextAt("ResultText", panel, {0.5f, 1}, {0, -196}, {420, 40}, 28, TextAnchor::MiddleCenter);
    // Hidden only after its contents are built and stored. The children go with it, so activating
    // this one object brings up the whole result.
    close->GameObject().SetActive(false);
}

// Builds the enhance popup: a dimmed full-screen root with the controller and the calculation
// component, and a 1000 by 560 frame with two columns. The controller gets direct references to
// the four exchangeable right-hand panels; the buttons receive their own item ids, overlays and
// texts as they are made.
void BuildEnhancePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1000, 560});
    auto* controller = root.AddComponent<UICharacterInfo_Equipment>();
    root.AddComponent<UICharacterInfo_Equipment_EnhanceCalcu>();
    controller->EquipmentName = TextAt("EquipmentName", frame, {0.5f, 1}, {0, -8}, {600, 40}, 24, TextAnchor::MiddleCenter);

    // Left column: the forge area where the effect plays, the two pieces with the slot walk,
    // the stat list, and the run's counters with the progress line.
    GameObject* forge = Placed("Forge", frame, {0, 1}, {20, -56}, {300, 170});
    Fill(forge, Theme::Track);
    // The forge's glow stays inside its box instead of spilling over the popup's frame.
    forge->AddComponent<engine::ui::Mask>();
    // Two cells of 84 at a step of 92: the first spans x 20 to 104, the second 112 to 196, which
    // leaves 16 before the previous button at 212.
    for (int slot = 0; slot < 2; ++slot)
    {
        const std::string name = "Slot" + std::to_string(slot);
        auto* cell = PieceCell(ButtonAt<UICharacterInfo_Equipment_Slot>(name.c_str(), frame, {0, 1},
                                                                       {20.0f + 92.0f * static_cast<float>(slot), -236},
                                                                       {84, 84}, Theme::InnerPanel), 70);
        // Tells the otherwise identical cells apart; it is the same number as in the object's
        // name.
        cell->Index = slot;
        cell->Selection = Stretched("Selection", &cell->GameObject());
        Picture(cell->Selection.Get(), "Sprites/frame_selection");
    }
    LabelledButtonAt<UICharacterInfo_Equipment_Button_Previous>("Button_Previous", frame, {0, 1}, {212, -256}, {48, 48},
                                                                Theme::Slate, "<");
    LabelledButtonAt<UICharacterInfo_Equipment_Button_Next>("Button_Next", frame, {0, 1}, {268, -256}, {48, 48}, Theme::Slate,
                                                            ">");
    // Four whole rows (the rows are 32 apart from 19.5 down): a piece's three stats and an
    // enchantment's first one show without a row cut at the list's edge; more scroll.
    StatListAt<UICharacterInfo_Equipment_StatList>(frame, {20, -326}, {340, 134}, 4);

    // The component sits on the outer object and the visible part is the child BendObj. Hiding the
    // counters between runs thus leaves the component's object active.
    auto* counters = Placed("LowerLeftSet", frame, {0, 1}, {20, -492}, {300, 62})->AddComponent<UICharacterInfo_Equipment_LowerLeftSet>();
    GameObject* bend = Stretched("BendObj", &counters->GameObject());
    PanelFace(bend, Theme::Panel);
    counters->BendObj = bend;
    // Pointers to the component's own fields, so the loop below can create each text and store it
    // in the right field. The order here must match the names picked by index inside the loop:
    // count, success, fail.
    const std::pair<engine::Ref<engine::ui::Text>*, engine::Ref<engine::ui::Text>*> columns[] = {
        {&counters->CountDesText, &counters->CountText}, {&counters->SuccDesText, &counters->SuccText},
        {&counters->FailDesText, &counters->FailText}};
    for (size_t i = 0; i < std::size(columns); ++i)
    {
        // The middle of each column: 50, 150 and 250 in a panel 300 wide. Taking off 45 gives the
        // left edge of a text 90 wide, so neighbouring columns stay 10 apart.
        const float x = 50.0f + 100.0f * static_cast<float>(i);
        *columns[i].first = TextAt("Caption", bend, {0, 1}, {x - 45, -2}, {90, 26}, 16, TextAnchor::MiddleCenter);
        *columns[i].second = TextAt("Value", bend, {0, 1}, {x - 45, -30}, {90, 30}, 22, TextAnchor::MiddleCenter);
        (*columns[i].first)->GameObject().SetName(i == 0 ? "Count" : i == 1 ? "Success" : "Fail");
        (*columns[i].second)->GameObject().SetName(i == 0 ? "CountText" : i == 1 ? "SuccText" : "FailText");
    }
    bend->SetActive(false);
    // Belongs to the frame and not to BendObj, so hiding the counters doesn't hide the progress
    // line.
    counters->Progresstext = TextAt("Progresstext", frame, {0, 1}, {20, -462}, {300, 28}, 18);

    // Right column: the materials, the explanation line, the repeat controls, the rate and the
    // enhance button; or one of the three cap panels.
    GameObject* normal = Placed("NormalPanel", frame, {1, 1}, {-20, -56}, {640, 484});
    controller->NormalPanel = normal;
    // One row per material, 68 high at a step of 76: they start at -10, -86 and -162. The third
    // ends at -230, just above the notice line at -238.
    for (size_t i = 0; i < std::size(EnhanceMaterialIds); ++i)
    {
        const int32_t id = EnhanceMaterialIds[i];
        const std::string name = "Material" + std::to_string(id);
        GameObject* row = Placed(name.c_str(), normal, {0.5f, 1}, {0, -10.0f - 76.0f * static_cast<float>(i)}, {600, 68});
        Fill(row, Theme::InnerPanel);
        auto* add = ButtonAt<UICharacterInfo_Equipment_Button_EnhanceItem>("Add", row, {0, 0.5f}, {8, 0}, {64, 64}, Theme::Slate);
        // The add and remove buttons of a row hold no reference to each other. The shared item id
        // is what ties them to the same material, so both must get it.
        add->ItemID = id;
        add->TriggerBtn = &add->GameObject();
        add->Icon = Picture(Placed("Icon", &add->GameObject(), {0.5f, 0.5f}, {0, 0}, {58, 58}), "");
        add->ItemName = TextAt("ItemName", row, {0, 0.5f}, {84, 12}, {300, 30}, 17);
        add->Rate = TextAt("Rate", row, {0, 0.5f}, {84, -16}, {200, 28}, 16);
        // The text is created first and UIMaterialString is then added to the same object; the
        // field keeps that second component, not the text. UseCount and GoldValue are built the
        // same way.
        add->Count = TextAt("Count", row, {0, 0.5f}, {330, 0}, {70, 30}, 18, TextAnchor::MiddleRight)->GameObject().AddComponent<UIMaterialString>();
        add->CountPanel = Placed("CountPanel", row, {1, 0.5f}, {-76, 0}, {90, 44});
        Fill(add->CountPanel.Get(), Theme::Track);
        add->UseCount = TextAt("UseCount", add->CountPanel.Get(), {0.5f, 0.5f}, {0, 0}, {90, 30}, 18,
                               TextAnchor::MiddleCenter)->GameObject().AddComponent<UIMaterialString>();
        // Starts hidden, as nothing is chosen yet. UseCount is a child of the panel and appears
        // together with it.
        add->CountPanel->SetActive(false);
        BindHold(add);
        auto* remove = LabelledButtonAt<UICharacterInfo_Equipment_Button_EnchantListCancel>("Remove", row, {1, 0.5f}, {-8, 0},
                                                                                   {56, 56}, Theme::Slate, "-");
        remove->ItemID = id;
        remove->TriggerBtn = &remove->GameObject();
        BindHold(remove);
    }
    auto* cancel = ButtonAt<UICharacterInfo_Equipment_Button_EnhanceCancel>("Button_EnhanceCancel", normal, {1, 1},
                                                                            {-20, -238}, {120, 32});
    // The button's face and label are in a child, so the look can be hidden through Window while
    // the object with the component stays active.
    cancel->Window = Stretched("Window", &cancel->GameObject());
    ButtonFace(cancel->Window.Get(), Theme::Slate, false);
    Label(cancel->Window.Get(), "Text", 16, TextAnchor::MiddleCenter)->SetText("X");
    auto* notice = Placed("NoticeText", normal, {0, 1}, {20, -238}, {460, 32})->AddComponent<UICharacterInfo_Equipment_NoticeText>();
    notice->NoticeText = Label(&notice->GameObject(), "Text", 17, TextAnchor::MiddleLeft);

    // The repeat controls: the target percent, the one-off automatic choice and the count
    // button, with the stop button over it during a run.
    auto* pad = ButtonAt<UICharacterInfo_Equipment_Button_Kepad>("Button_Kepad", normal, {0, 1}, {20, -280}, {180, 56}, Theme::Slate);
    pad->QuantityText = TextAt("QuantityText", &pad->GameObject(), {0.5f, 1}, {0, -2}, {170, 30}, 22, TextAnchor::MiddleCenter);
    pad->PercentRangeText = TextAt("PercentRangeText", &pad->GameObject(), {0.5f, 0}, {0, 2}, {170, 22}, 14,
                                   TextAnchor::MiddleCenter);
    auto* automatic = LabelledButtonAt<UICharacterInfo_Equipment_Button_AutoEnchant>("Button_AutoEnchant", normal, {0, 1},
                                                                                     {220, -280}, {180, 56}, Theme::Slate, "+%");
    // Stretched over the button and created after its label, so when active it dims the label as
    // well. It starts off; the repeat button below has an overlay of the same kind.
    automatic->Disable = Stretched("Disable", &automatic->GameObject());
    Fill(automatic->Disable.Get(), Theme::Dim);
    automatic->Disable->SetActive(false);
    auto* repeat = LabelledButtonAt<UICharacterInfo_Equipment_Button_MultiEnhance>("Button_MultiEnhance", normal, {0, 1},
                                                                                   {420, -280}, {200, 56}, Theme::Slate,
                                                                                   Text("ui_equipment_upgrade_succession_set"));
    repeat->Disable = Stretched("Disable", &repeat->GameObject());
    Fill(repeat->Disable.Get(), Theme::Dim);
    repeat->Disable->SetActive(false);
    // Has exactly the position and size of the repeat button and is created after it, so it covers
    // that button when active. The repeat button holds the reference through which it can be shown
    // for a run.
    auto* stop = LabelledButtonAt<UICharacterInfo_Equipment_Button_StopEnhance>("Button_Stop", normal, {0, 1}, {420, -280},
                                                                                {200, 56}, Theme::DangerButton, "■");
    repeat->StopButton = &stop->GameObject();
    stop->GameObject().SetActive(false);

    auto* percent = Placed("PercentInfo", normal, {0, 0}, {20, 30}, {300, 56})
                        ->AddComponent<UICharacterInfo_Equipment_PercentInfo>();
    Fill(&percent->GameObject(), Theme::Track);
    percent->TotalRate = TextAt("TotalRate", &percent->GameObject(), {0.5f, 0.5f}, {0, 0}, {280, 40}, 24,
                                TextAnchor::MiddleCenter);
    auto* enhance = LabelledButtonAt<UICharacterInfo_Equipment_Button_Enhance>("Button_Enhance", normal, {1, 0}, {-20, 26},
                                                                       {260, 64}, Theme::PrimaryButton, "");
    // Its caption over the gold it costs.
    TextAt("Caption", &enhance->GameObject(), {0.5f, 1}, {0, -4}, {240, 28}, 20, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_equipment_enhance"));
    enhance->GoldValue = TextAt("GoldValue", &enhance->GameObject(), {0.5f, 0}, {0, 4}, {240, 30}, 20,
                                TextAnchor::MiddleCenter)->GameObject().AddComponent<UIMaterialString>();
    // Created after the caption and the gold so that it covers both. Unlike the two overlays
    // above, it isn't switched off here, so the button starts out dimmed.
    enhance->Disable = Stretched("Disable", &enhance->GameObject());
    Fill(enhance->Disable.Get(), Theme::Dim);
    // Each pair holds the address of a controller field and the name for its panel. The loop
    // variables are copies, but writing through the pointer still sets the controller's field.
    for (auto [panel, key] : {std::pair{&controller->GrowthInfo, "GrowthInfo"}, std::pair{&controller->MaterialInfo, "MaterialInfo"},
                              std::pair{&controller->LevelUpInfo, "LevelUpInfo"}})
    {
        // The same anchor, position and size as NormalPanel, so any of the four can stand in for
        // another. These three start hidden and NormalPanel starts visible.
        GameObject* o = Placed(key, frame, {1, 1}, {-20, -56}, {640, 484});
        PanelFace(o, Theme::Panel);
        TextAt("Text", o, {0.5f, 0.5f}, {0, 0}, {600, 40}, 22, TextAnchor::MiddleCenter)->SetText(key);
        o->SetActive(false);
        *panel = o;
    }
    // The cap panels' shortcuts: at the final cap on to enchantment; below a heroine level
    // cap to her level tab or the stages; before an awakening to her awakening tab.
    using Move = UICharacterInfo_Equipment_Button_TapMove::ShortMove;
    // Must stay below the loop above: the table reads the controller's panels when it is built,
    // and they would still be unset earlier. The last number is the button's x: 0 for a single
    // button, -120 and 120 for a pair, which leaves 20 between buttons 220 wide.
    const std::tuple<GameObject*, Move, const char*, float> shortcuts[] = {
        {controller->GrowthInfo.Get(), Move::Equipment, "ui_equipment_go_enchant", 0},
        {controller->LevelUpInfo.Get(), Move::Level, "ui_character_tab_level", -120},
        {controller->LevelUpInfo.Get(), Move::Stage, "ui_achievement_go_stage", 120},
        {controller->MaterialInfo.Get(), Move::Awaken, "ui_character_tab_awaken", -120},
        {controller->MaterialInfo.Get(), Move::Stage, "ui_achievement_go_stage", 120}};
    for (const auto& [panel, move, key, x] : shortcuts)
    {
        // Named after the move, as in "Button_Level". "Button_Stage" occurs twice, but under
        // different panels, so it is unique among its siblings.
        const std::string name = std::string("Button_") + std::string(EnumToString(move));
        LabelledButtonAt<UICharacterInfo_Equipment_Button_TapMove>(name.c_str(), panel, {0.5f, 0}, {x, 60}, {220, 56},
                                                                    Theme::PrimaryButton, Text(key))
            ->MovingArea = move;
    }
    LabelledButtonAt<UICharacterInfo_Equipment_Button_Exit>("Button_Close", frame, {1, 1}, {-8, -8}, {40, 40}, Theme::Slate, "X");
    // Comes last so that the result panel is the frame's topmost child and covers both columns and
    // the close button while it is open.
    BuildEnhanceDirect(frame, forge);
}

/// The count popup: five counts, the confirm that starts the run and the cancel.
void BuildCountPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {620, 340});
    // The popup itself takes the confirm button's click.
    GameObject* confirm = Placed("Button_Confirm", frame, {0.5f, 0}, {120, 24}, {200, 56});
    ButtonFace(confirm, Theme::PrimaryButton);
    auto* popup = root.AddComponent<UICharacterInfo_Equipment_MultenCountSet>();
    // A plain engine button instead of one of the tab's button classes: the popup component on the
    // root does the work, so it needs this reference to listen to the click.
    popup->Button = confirm->AddComponent<engine::ui::Button>();
    Label(confirm, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_ok"));
    popup->TitleText = TextAt("TitleText", frame, {0.5f, 1}, {0, -14}, {560, 40}, 26, TextAnchor::MiddleCenter);
    popup->HistoryText = TextAt("HistoryText", frame, {0.5f, 1}, {0, -60}, {560, 32}, 18, TextAnchor::MiddleCenter);
    // The toggles stand 112 apart from -224: -224, -112, 0, 112 and 224, centred for exactly five
    // counts. With another number of counts the starting x has to change too, or the row sits off
    // centre.
    for (int i = 0; i < static_cast<int>(UICharacterInfo_Equipment_MultenCountSet::Counts.size()); ++i)
    {
        const std::string name = "Toggle" + std::to_string(i);
        auto* toggle = ButtonAt<UICharacterInfo_Equipment_ToggleSet>(name.c_str(), frame, {0.5f, 1},
                                                                     {-224.0f + 112.0f * static_cast<float>(i), -110}, {96, 96},
                                                                     Theme::InnerPanel);
        // This is the position in Counts, not the count itself. The label's text isn't set here
        // either, so the number shown has to come from the toggle or the popup.
        toggle->SetNum = i;
        toggle->Selected = Stretched("Selected", &toggle->GameObject());
        Picture(toggle->Selected.Get(), "Sprites/frame_selection");
        toggle->Selected->SetActive(false);
        toggle->SetnumText = Label(&toggle->GameObject(), "Text", 26, TextAnchor::MiddleCenter);
    }
    // The result popup uses this same button class for its close button, so a change to what it
    // does on a click affects both popups.
    LabelledButtonAt<UICharacterInfo_Equipment_Button_MultiEnhanceCancel>("Button_Cancel", frame, {0.5f, 0}, {-120, 24},
                                                                         {200, 56}, Theme::Slate, "X");
}

/// The repeat result: the counts and the reason, the piece before and after, what was spent
/// and the stat change.
void BuildResultPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {820, 520});
    auto* counts = frame->AddComponent<UICharacterInfo_Equipment_MultResultCount>();
    counts->HistoryText = TextAt("HistoryText", frame, {0.5f, 1}, {0, -16}, {760, 36}, 22, TextAnchor::MiddleCenter);
    // Ties each caption key to the field its number goes into. The cell and text names below are
    // picked by index, so reordering this table means changing them as well.
    const std::pair<const char*, engine::Ref<engine::ui::Text>*> tallies[] = {
        {"ui_equipment_upgrade_succession_total", &counts->CountText},
        {"ui_equipment_upgrade_succession_success", &counts->SuccessText},
        {"ui_equipment_upgrade_succession_fail", &counts->FailText}};
    for (size_t i = 0; i < std::size(tallies); ++i)
    {
        // The cells are 140 wide and centred at -150, 0 and 150, which leaves 10 between them.
        GameObject* cell = Placed(i == 0 ? "Count" : i == 1 ? "Success" : "Fail", frame, {0.5f, 1},
                                  {-150.0f + 150.0f * static_cast<float>(i), -64}, {140, 70});
        Fill(cell, Theme::InnerPanel);
        TextAt("Caption", cell, {0.5f, 1}, {0, -2}, {130, 26}, 16, TextAnchor::MiddleCenter)->SetText(Text(tallies[i].first));
        *tallies[i].second = TextAt(i == 0 ? "CountText" : i == 1 ? "SuccessText" : "FailText", cell, {0.5f, 0}, {0, 2},
                                    {130, 40}, 28, TextAnchor::MiddleCenter);
    }

    // The piece with its level before and after.
    GameObject* piece = Placed("Piece", frame, {0, 1}, {30, -146}, {300, 150});
    PanelFace(piece, Theme::Panel);
    // No field of the result components keeps this cell; the slot component on it has to fill the
    // frame, icon and level itself. The cast below only marks the variable as deliberately unused.
    auto* slot = PieceCell(Placed("EquipmentSlot", piece, {0.5f, 1}, {0, -8}, {100, 100})
                               ->AddComponent<UICharacterInfo_Equipment_Slot1>(), 84);
    (void)slot;
    auto* levels = piece->AddComponent<UICharacterInfo_Equipment_MultResultEquip>();
    levels->PreLevel = TextAt("PreLevel", piece, {0.5f, 0}, {-70, 4}, {100, 36}, 26, TextAnchor::MiddleCenter);
    TextAt("Arrow", piece, {0.5f, 0}, {0, 4}, {40, 36}, 26, TextAnchor::MiddleCenter)->SetText(">");
    levels->CurLevel = TextAt("CurLevel", piece, {0.5f, 0}, {70, 4}, {100, 36}, 26, TextAnchor::MiddleCenter);

    // What the run spent: gold and the three materials, each beside its icon.
    GameObject* spent = Placed("Spent", frame, {0, 1}, {30, -304}, {300, 136});
    PanelFace(spent, Theme::Panel);
    auto* list = spent->AddComponent<UICharacterInfo_Equipment_MultResultList>();
    // Entry 0 is gold with a fixed picture. Entries 1 to 3 belong to EnhanceMaterialIds 0 to 2 in
    // the same order, so the two lists must be kept in step.
    const std::pair<const char*, engine::Ref<engine::ui::Text>*> costs[] = {{"Sprites/icon_gold", &list->GoldText},
                                                                           {"", &list->LowText},
                                                                           {"", &list->MiddleText},
                                                                           {"", &list->HighText}};
    for (size_t i = 0; i < std::size(costs); ++i)
    {
        // Two columns and two rows: the remainder picks the column and the quotient the row. Entry
        // 3 gets x 10 + 146 = 156 and y -6 - 64 = -70, the lower right cell.
        const float x = 10.0f + 146.0f * static_cast<float>(i % 2);
        const float y = -6.0f - 64.0f * static_cast<float>(i / 2);
        GameObject* cell = Placed(i == 0 ? "Gold" : i == 1 ? "Low" : i == 2 ? "Middle" : "High", spent, {0, 1}, {x, y},
                                  {136, 58});
        Fill(cell, Theme::InnerPanel);
        engine::ui::Image* icon = Picture(Placed("Icon", cell, {0, 0.5f}, {4, 0}, {52, 52}), costs[i].first);
        // Gold has no material id, and i - 1 would wrap around for entry 0, so it is skipped. An
        // id without a row in the item table leaves the icon as it is, and the cell still gets its
        // number. The lookup happens while the popup is built, so the item table must be loaded by
        // then.
        if (i > 0)
            if (auto row = Table_Manager::Instance().GetData<Table_Item>(EnhanceMaterialIds[i - 1]))
                ui_sprite::Apply(*icon, ResourceLoad::GetIcon(row->item_image_name));
        *costs[i].second = TextAt("Text", cell, {1, 0.5f}, {-6, 0}, {70, 40}, 22, TextAnchor::MiddleRight);
    }

    // Eight whole rows fit: with rows 32 apart and the first one's middle 19.5 down, the eighth's
    // is at 243.5 and its lower edge at 258.5, within 260.
    StatListAt<UICharacterInfo_Equipment_MultResultStat>(frame, {360, -150}, {430, 260}, 8);
    LabelledButtonAt<UICharacterInfo_Equipment_Button_MultiEnhanceCancel>("Button_Close", frame, {1, 0}, {-30, 18}, {220, 56},
                                                                         Theme::PrimaryButton, Text("ui_ok"));
}

} // namespace

// Links each template path to the function that builds it; the builders themselves don't run here.
// This has to happen before one of these windows or a stat row is first requested by its path.
void RegisterEquipmentTemplates()
{
    // The paths are put together from the name constants of the classes they belong to, so a
    // changed name carries over to the registration. StatItemTemplate already is a full path and
    // is passed as it stands.
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow4Name, BuildEquipmentTab);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Equipment_Button_Enhance1::PopupName,
                                BuildEnhancePopup);
    engine::Templates::Register(StatItemTemplate, BuildStatItem);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Equipment_Button_MultiEnhance::CountPopupName,
                                BuildCountPopup);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Equipment::ResultPopupName, BuildResultPopup);
    // The enchant templates are registered along with these, so a caller of this function needs no
    // separate call for them.
    RegisterEnchantTemplates();
}
