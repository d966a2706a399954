/*
 * Builds the detail screen, its stat popup and their list items as object trees, and sets up the
 * controller that opens the screen. Register ties each builder to a template name; the panels hand
 * the item template names to their lists, so these must be registered before the lists make items.
 * The builders lay out objects and store references to them in the components' fields, through
 * which the components can reach them later. Install is a separate step that makes the cameras,
 * the canvas and the controller under a given view.
 */
#include "battle/view/detail/BattleDetailTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "battle/cards/CardTemplates.h"
#include "battle/view/detail/BattleDetailInfoController.h"
#include "battle/view/detail/UIBattleDetailInfo.h"
#include "battle/view/detail/UIBattleDetailInfo_Button_Close.h"
#include "battle/view/detail/UIBattleDetailInfo_Character.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatButton.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_Stat_Slot.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup_ExitButton.h"
#include "battle/view/detail/UIBattleDetailInfo_ConditionList.h"
#include "battle/view/detail/UIBattleDetailInfo_ConditionListItem.h"
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"
#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillListItem.h"
#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillList.h"
#include "battle/view/detail/UIBattleDetailInfo_MonsterSkillListItem.h"
#include "battle/view/detail/UIBattleDetailInfo_MonsterSkillList.h"
#include "battle/view/camera/InGameResolutionCamera.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/cards/UISkillCard.h"
#include "game/GameUtil.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UIString.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonFace;
using ui_template::Label;
using ui_template::Panel;
using ui_template::Placed;

constexpr Color Backdrop = Color::FromBytes(10, 12, 20, 150);
// Light enough that the battlefield, and the unit lifted onto it, stays in view.
constexpr Color DetailBackdrop = Color::FromBytes(10, 12, 20, 70);
constexpr Color PanelColor = Color::FromBytes(30, 36, 54, 230);
constexpr Color ItemColor = Color::FromBytes(52, 60, 86);
constexpr Color MarkerColor = Color::FromBytes(250, 214, 90);
constexpr Color LabelColor = Color::FromBytes(232, 236, 244);

// Anchors are fractions of the parent with y going up, so places given from Top or TopLeft use
// negative y to go down.
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 TopLeft{0.0f, 1.0f};

/// A label whose text key is its name (shown in the player's language).
void KeyLabel(GameObject* parent, const char* key, Vector2 at, Vector2 size, int fontSize)
{
    GameObject* o = Placed(key, parent, TopLeft, at, size);
    auto* text = o->AddComponent<engine::ui::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(LabelColor);
    // Text that took presses would keep them from the button the label lies on.
    text->SetRaycastTarget(false);
    o->AddComponent<UIString>();
}

engine::ui::Text* Text(const char* name, GameObject* parent, Vector2 at, Vector2 size, int fontSize,
                       TextAnchor align = TextAnchor::MiddleLeft)
{
    auto* text = Label(Placed(name, parent, TopLeft, at, size), "Text", fontSize, align);
    text->SetColor(LabelColor);
    return text;
}

GameObject* Marker(const char* name, GameObject* parent, Vector2 at, Color color)
{
    GameObject* o = Placed(name, parent, TopLeft, at, {14, 14});
    Panel(o, color);
    o->SetActive(false);
    return o;
}

/// A button of `size` at `at` in the button frame, carrying the component `T`.
template <typename T> T* Button(const char* name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size,
                                 const char* key)
{
    GameObject* o = Placed(name, parent, anchor, at, size);
    ButtonFace(o, ui_template::NoColor);
    o->AddComponent<engine::ui::Button>();
    KeyLabel(o, key, {0, 0}, size, 20);
    return o->AddComponent<T>();
}

// The unit panel ----------------------------------------------------------------------------

void CharacterPanel(GameObject* root)
{
    GameObject* panel = Placed("Character", root, Top, {0, -16}, {520, 250});
    Panel(panel, PanelColor);
    auto* character = panel->AddComponent<UIBattleDetailInfo_Character>();
    character->HpColors = {Color::FromBytes(116, 193, 80), Color::FromBytes(240, 190, 60), Color::FromBytes(241, 81, 58)};
    // These two must be set before the loop, which reads them for the markers.
    character->GreenColor = Color::FromBytes(116, 193, 80);
    character->RedColor = Color::FromBytes(241, 81, 58);
    character->Level = Text("Level", panel, {16, -12}, {80, 30}, 22);
    character->Name = Text("Name", panel, {100, -12}, {400, 30}, 24);
    character->CurHp = Text("CurHp", panel, {16, -48}, {150, 30}, 24, TextAnchor::MiddleRight);
    character->MaxHp = Text("MaxHp", panel, {170, -48}, {200, 30}, 24);
    // Names, fields and kinds are matched by index: entry i here and in kinds must mean the same
    // stat, so a new stat goes into both arrays at the same place. Each pointer leads to the label
    // struct inside the component, which the loop fills in place.
    const std::array<std::pair<const char*, UIBattleDetailInfo_Character::StatLabel*>, 5> stats{{
        {"AttackAbility", &character->AttackAbility},
        {"DefenceAbility", &character->DefenceAbility},
        {"MagicDefenceAbility", &character->MagicDefenceAbility},
        {"CriticalAbility", &character->CriticalAbility},
        {"CriticalRatioAbility", &character->CriticalRatioAbility},
    }};
    const std::array<Type_Attribution, 5> kinds{Type_Attribution::Attack, Type_Attribution::Physics_Defence,
                                                 Type_Attribution::Magic_Defence, Type_Attribution::Critical,
                                                 Type_Attribution::Critical_Value};
    for (size_t i = 0; i < stats.size(); ++i)
    {
        // Five rows 30 apart run from -88 to -208; the last is 28 high and ends at -236, inside
        // the panel's 250.
        const float y = -88.0f - 30.0f * static_cast<float>(i);
        Text((std::string(stats[i].first) + "_Name").c_str(), panel, {16, y}, {180, 28}, 20)
            ->SetText(GameUtil::GetStatName(kinds[i]));
        UIBattleDetailInfo_Character::StatLabel& label = *stats[i].second;
        label.Value = Text(stats[i].first, panel, {200, y}, {150, 28}, 20, TextAnchor::MiddleRight);
        // A 14-high mark in a 28-high row is centred by going 7 down. Plus and minus share the
        // spot, which is why Marker leaves both hidden.
        label.Plus = Marker((std::string(stats[i].first) + "_Plus").c_str(), panel, {360, y - 7}, character->GreenColor);
        label.Minus = Marker((std::string(stats[i].first) + "_Minus").c_str(), panel, {360, y - 7}, character->RedColor);
    }
    Button<UIBattleDetailInfo_Character_StatButton>("StatButton", panel, {1.0f, 0.0f}, {-16, 16}, {120, 40},
                                                    "ui_battle_detail_stat");
}

// Condition panels --------------------------------------------------------------------------

void ConditionItem(GameObject& root)
{
    // The parts of a condition icon are added from back to front: selection frame, icon, shade,
    // turn number. The shade has to dim the icon without covering the number.
    RectTransform::Of(root).SetSizeDelta({44, 44});
    Panel(&root, ItemColor);
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<UIBattleDetailInfo_ConditionListItem>();
    GameObject* selection = ui_template::Stretched("Selection", &root);
    Panel(selection, MarkerColor)->SetRaycastTarget(false);
    selection->SetActive(false);
    item->Selection = selection;
    item->Icon = ui_template::Stretched("Icon", &root)->AddComponent<engine::ui::Image>();
    auto* gauge = ui_template::Stretched("TurnGage", &root)->AddComponent<engine::ui::Image>();
    gauge->SetType(engine::ui::ImageType::Filled);
    gauge->SetColor(Color::FromBytes(0, 0, 0, 140));
    item->TurnGage = gauge;
    item->Turn = Label(ui_template::Stretched("Turn", &root), "Text", 18, TextAnchor::LowerRight);
    item->Turn->SetColor(MarkerColor);
}

/// A condition panel at the left (`side` 0) or right (`side` 1) edge.
GameObject* ConditionPanel(const char* name, GameObject* root, float side)
{
    // The side is both the anchor's x and the choice of margin: 0 gives 16 in from the left edge,
    // 1 gives 16 in from the right. The comparison with 0.0f is exact, so pass 0 or 1 and nothing
    // between.
    GameObject* panel = Placed(name, root, {side, 0.5f}, {side == 0.0f ? 16.0f : -16.0f, 40}, {300, 420});
    Panel(panel, PanelColor);
    // One pair of texts serves both lists below, so what one list writes there replaces the
    // other's text.
    auto* conditionName = Text("ConditionName", panel, {12, -300}, {276, 28}, 20);
    auto* conditionInfo = Text("ConditionInfo", panel, {12, -330}, {276, 80}, 18, TextAnchor::UpperLeft);
    conditionInfo->SetWrap(true);
    const std::array<std::pair<const char*, Type_ConditionKind>, 2> kinds{
        {{"ui_battle_detail_buff", Type_ConditionKind::Buff}, {"ui_battle_detail_debuff", Type_ConditionKind::Debuff}}};
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // The buff heading starts at -12 and the debuff heading at -152. Each list hangs 30 lower
        // and is 100 high, so the second ends at -282, above the texts at -300.
        const float top = -12.0f - 140.0f * static_cast<float>(i);
        KeyLabel(panel, kinds[i].first, {12, top}, {276, 26}, 20);
        GameObject* list = Placed(kinds[i].second == Type_ConditionKind::Buff ? "BuffList" : "DebuffList", panel,
                                  TopLeft, {12, top - 30}, {276, 100});
        GameObject* content = ui_template::Stretched("Content", list);
        auto* layout = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout->SetSpacing(6);
        layout->SetChildAlignment(TextAnchor::UpperLeft);
        auto* conditions = list->AddComponent<UIBattleDetailInfo_ConditionList>();
        // Despite its name the field holds a kind, not a flag, so one component class serves both
        // lists.
        conditions->Buff = kinds[i].second;
        conditions->ConditionItemObj = BattleDetailTemplates::ConditionItemTemplate;
        conditions->Content = content;
        conditions->ConditionName = conditionName;
        conditions->ConditionInfo = conditionInfo;
    }
    return panel;
}

// Skill lists -------------------------------------------------------------------------------

template <typename Item> void SkillItem(GameObject& root, bool withLeader)
{
    // Shared by monster and heroine items, so Item must have each field used here. withLeader is
    // an ordinary run-time test, so LeaderSkill has to exist even in the monster class, which is
    // built without that part.
    RectTransform::Of(root).SetSizeDelta({96, 130});
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<Item>();
    GameObject* window = Placed("Window", &root, Centre, {0, 0}, {96, 130});
    item->Window = window;
    GameObject* selection = ui_template::Stretched("Selection", window);
    Panel(selection, MarkerColor)->SetRaycastTarget(false);
    selection->SetActive(false);
    item->Selection = selection;
    // Without a card from the template the item is still built, with ActiveSkill left unset.
    if (GameObject* card = engine::Templates::Instantiate(SkillCardTemplate, window))
    {
        card->SetName("ActiveSkill");
        item->ActiveSkill = card->GetComponent<UISkillCard>();
    }
    // The passive and leader parts lie on the same centre and are both built active, so showing
    // the right one is up to the code that fills the item.
    GameObject* passive = Placed("PassiveSkill", window, Centre, {0, 0}, {80, 80});
    Panel(passive, ItemColor);
    item->PassiveIcon = ui_template::Stretched("PassiveIcon", passive)->AddComponent<engine::ui::Image>();
    item->PassiveSkill = passive;
    if (withLeader)
    {
        GameObject* leader = Placed("LeaderSkill", window, Centre, {0, 0}, {80, 80});
        Panel(leader, Color::FromBytes(120, 90, 40));
        KeyLabel(leader, "ui_battle_detail_leader", {0, 0}, {80, 80}, 18);
        item->LeaderSkill = leader;
    }
}

// The two list classes name their template field differently, so the caller passes a pointer to
// that member and the panel sets it through it. Both kinds of panel take the same place at the
// bottom of the screen and would overlap if shown together.
template <typename List>
List* SkillPanel(const char* name, GameObject* root, const char* itemTemplate, std::string List::* templateField)
{
    GameObject* panel = Placed(name, root, {0.5f, 0.0f}, {0, 16}, {720, 300});
    Panel(panel, PanelColor);
    GameObject* view = Placed("ScrollView", panel, TopLeft, {12, -12}, {696, 150});
    // The width set here is fixed: ten items of 96 with gaps of 8 take 1032 of the 1100, while
    // eleven would need 1136. The view is 696 wide, so the other 404 are reached by scrolling
    // sideways.
    GameObject* content = Placed("Content", view, TopLeft, {0, 0}, {1100, 150});
    auto* layout = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetContent(&RectTransform::Of(*content));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    auto* list = panel->AddComponent<List>();
    list->*templateField = itemTemplate;
    list->Content = content;
    list->ScrollRect = scroll;
    GameObject* border = Placed("SkillTypeBorder", panel, TopLeft, {12, -172}, {120, 28});
    Panel(border, ItemColor);
    // SkillType is a child of this border, so hiding the border hides both.
    border->SetActive(false);
    list->SkillTypeBorder = border;
    list->SkillType = Text("SkillType", border, {0, 0}, {120, 28}, 18, TextAnchor::MiddleCenter);
    list->SkillName = Text("SkillName", panel, {144, -172}, {440, 28}, 22);
    auto* info = Text("SkillInfo", panel, {12, -206}, {696, 84}, 18, TextAnchor::UpperLeft);
    info->SetWrap(true);
    list->SkillInfo = info;
    list->Button_Condition = Button<UICommonAbnormalStateButton>("Button_Condition", panel, {1.0f, 1.0f},
                                                                 {-12, -168}, {110, 32}, "ui_battle_detail_condition");
    return list;
}

GameObject* Decoration(const char* name, GameObject* root, Vector2 anchor, Vector2 at)
{
    GameObject* o = Placed(name, root, anchor, at, {12, 600});
    Panel(o, MarkerColor);
    return o;
}

// The panels are built shown, so that their lists wake and subscribe with the screen; the
// screen hides the ones the unit does not use.
void DetailInfo(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    Panel(&root, DetailBackdrop);
    auto* screen = root.AddComponent<UIBattleDetailInfo>();
    CharacterPanel(&root);
    screen->LeftCondition = ConditionPanel("LeftCondition", &root, 0.0f);
    screen->RightCondition = ConditionPanel("RightCondition", &root, 1.0f);
    screen->LeftFx = Decoration("LeftFx", &root, {0.0f, 0.5f}, {0, 0});
    screen->RightFx = Decoration("RightFx", &root, {1.0f, 0.5f}, {0, 0});
    // SkillPanel returns the list component while the screen keeps the panel object, hence the
    // step through GameObject(). The member pointer has to fit the class given as template
    // argument, or the call does not compile.
    screen->ValkyrieSkill = &SkillPanel<UIBattleDetailInfo_ValkyrieSkillList>(
                                 "ValkyrieSkill", &root, BattleDetailTemplates::ValkyrieSkillItemTemplate,
                                 &UIBattleDetailInfo_ValkyrieSkillList::ValkyrieSkillListItem)
                                 ->GameObject();
    screen->MonsterSkill = &SkillPanel<UIBattleDetailInfo_MonsterSkillList>(
                                "MonsterSkill", &root, BattleDetailTemplates::MonsterSkillItemTemplate,
                                &UIBattleDetailInfo_MonsterSkillList::MonsterSkillListItem)
                                ->GameObject();
    ui_template::CloseButton(&root)->GameObject().AddComponent<UIBattleDetailInfo_Button_Close>();
}

// The stat breakdown -----------------------------------------------------------------------

constexpr std::array<Type_Attribution, 8> BreakdownStats{
    Type_Attribution::Attack,   Type_Attribution::HP,             Type_Attribution::Physics_Defence,
    Type_Attribution::Magic_Defence, Type_Attribution::Critical, Type_Attribution::Critical_Value,
    Type_Attribution::Focus,    Type_Attribution::Luck};

// A full-screen backdrop with a frame of stat rows. The popup component is given no references:
// each slot carries its own stat and text, so another stat needs just an entry in BreakdownStats,
// a larger array size and room in the frame.
void StatPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    Panel(&root, Backdrop);
    root.AddComponent<UIBattleDetailInfo_Character_StatPopup>();
    GameObject* frame = Placed("Frame", &root, Centre, {0, 0}, {560, 420});
    Panel(frame, ui_template::FrameColor);
    KeyLabel(frame, "ui_battle_detail_stat_title", {16, -12}, {528, 36}, 26);
    for (size_t i = 0; i < BreakdownStats.size(); ++i)
    {
        // Rows are 38 apart: the first at -60, the eighth at -326, ending at -358. The exit
        // button's top edge is at -368, so a ninth row at -364 would run into it.
        const float y = -60.0f - 38.0f * static_cast<float>(i);
        Text("StatName", frame, {24, y}, {180, 32}, 20)->SetText(GameUtil::GetStatName(BreakdownStats[i]));
        GameObject* slot = Placed("StatSlot", frame, TopLeft, {210, y}, {330, 32});
        auto* stat = slot->AddComponent<UIBattleDetailInfo_Character_Stat_Slot>();
        stat->Stat = BreakdownStats[i];
        auto* value = Label(slot, "StatValue", 20, TextAnchor::MiddleLeft);
        value->SetColor(LabelColor);
        value->SetRichText(true);
        stat->StatValue = value;
    }
    Button<UIBattleDetailInfo_Character_StatPopup_ExitButton>("ExitButton", frame, {0.5f, 0.0f}, {0, 12}, {160, 40},
                                                              "ui_battle_detail_close");
}

} // namespace

// Ties each template name to the function that fills a root object. The item names must be the
// same constants the panels hand to their lists, or the lists have no item to make.
void BattleDetailTemplates::Register()
{
    engine::Templates::Register(DetailInfoTemplate, DetailInfo);
    engine::Templates::Register(StatPopupTemplate, StatPopup);
    engine::Templates::Register(ConditionItemTemplate, ConditionItem);
    // A builder is given just the root, so the lambdas fix the item class and whether it has a
    // leader part: none for monsters, one for heroines.
    engine::Templates::Register(MonsterSkillItemTemplate, [](GameObject& root) {
        SkillItem<UIBattleDetailInfo_MonsterSkillListItem>(root, false);
    });
    engine::Templates::Register(ValkyrieSkillItemTemplate, [](GameObject& root) {
        SkillItem<UIBattleDetailInfo_ValkyrieSkillListItem>(root, true);
    });
}

void BattleDetailTemplates::Install(GameObject* view, BattleCharacterInfoBarController* bars)
{
    GameObject* root = GameObject::Create("BattleDetailInfoController", view);
    // The root stays off until the controller's fields are set. AwakeImpl switches the two cameras
    // and the canvas off through those fields and skips unset ones, so waking it earlier would
    // leave them on.
    root->SetActive(false);
    // Both cameras see the battlefield as the in-game camera does at its rest.
    const float size = InGameResolutionCamera::FitSize(InGameResolutionCamera::ReferenceWidth,
                                                       InGameResolutionCamera::ReferenceHeight);
    auto* camera = GameObject::Create("DetailCamera", root)->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(size);
    // 5 against 6 below: the camera with the higher depth draws later, so the info bar comes out
    // over the lifted unit.
    camera->SetDepth(5.0f);
    // This camera sees one layer. ShowDetail moves the unit and its companions to that layer,
    // which brings them into this picture, and HideDetail takes them out.
    camera->SetCullingMask(engine::Camera::LayerBit(BattleDetailInfoController::DetailUnitLayer));
    auto* uiCamera = GameObject::Create("DetailUICamera", root)->AddComponent<engine::Camera>();
    uiCamera->SetOrthographicSize(size);
    uiCamera->SetDepth(6.0f);
    uiCamera->SetCullingMask(engine::Camera::LayerBit(BattleDetailInfoController::DetailInfoBarLayer));
    GameObject* canvas = GameObject::Create("DetailUICanvas", root);
    RectTransform::Of(*canvas).StretchToParent();
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(DetailCanvasOrder);
    // The info bar is put under this canvas and on the same layer, the only one the UI camera
    // draws.
    canvas->SetLayer(BattleDetailInfoController::DetailInfoBarLayer);
    auto* controller = root->AddComponent<BattleDetailInfoController>();
    controller->DetailCamera = &camera->GameObject();
    controller->DetailUICamera = &uiCamera->GameObject();
    controller->DetailUICanvas = canvas;
    controller->BarController = bars;
    // The controller wakes now and turns the view parts off until a unit is shown. They are
    // children of the root, so the root itself stays on and Update goes on watching for a press.
    root->SetActive(true);
}
