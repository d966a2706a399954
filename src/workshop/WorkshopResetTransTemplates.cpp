/*
 * Builds the widget trees of the reset tab, the transcendence tab, their list items, the
 * transcendence popup and the two grade change screens in code. Each builder receives an empty
 * root object, lays out children at fixed positions and stores pointers to them in the fields of
 * the workshop components, which do the work later. The registration function at the end ties
 * every builder to a template path, and a builder runs when that path is instantiated. Lists keep
 * the path of their item template rather than an object, so registration has to come before the
 * first tab is opened.
 */
#include "workshop/WorkshopResetTransTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "resources/ResourceLoad.h"
#include "team/sort/UITeamSortButtons.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "workshop/UIWorkshopTapHost.h"
#include "workshop/UIWorkshop_Reset.h"
#include "workshop/UIWorkshop_ResetButtons.h"
#include "workshop/UIWorkshop_ResetToItem_Button.h"
#include "workshop/UIWorkshop_ResetToCash_Button.h"
#include "workshop/UIWorkshop_ResetCharacter_List.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"
#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"
#include "workshop/UIWorkshop_Reset_Reward_ListItem.h"
#include "workshop/UIWorkshop_Trans.h"
#include "workshop/UIWorkshop_Trans_Character_List.h"
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"
#include "workshop/UIWorkshop_Trans_Parts.h"
#include "workshop/UIWorkshop_Trans_Stat_Slot.h"
#include "workshop/UIWorkshop_Trans_Button.h"
#include "workshop/UIWorkshop_Trans_Popup.h"
#include "workshop/UIWorkshop_Trans_GradeChange_Animation.h"
#include "ui/kit/Theme.h"

namespace
{
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// The three item paths are used twice, by the list that creates the items and by the registration
// at the end. Sharing the constant keeps both sides equal.
constexpr const char* ResetItemTemplate = "UI/SubUI/UIWorkshop_ResetCharacter_ListItem";
constexpr const char* RewardItemTemplate = "UI/SubUI/UIWorkshop_Reset_Reward_ListItem";
constexpr const char* TransItemTemplate = "UI/SubUI/UIWorkshop_Trans_Character_List_Item";
// Used for the back and the front figure alike.
constexpr const char* SkeletonPath = "UISkeletons/fx_ui_workshop_transcendence_SkeletonData";

// Returns its argument, so an object can be created, hidden and stored in one expression.
GameObject* Hide(GameObject* o)
{
    o->SetActive(false);
    return o;
}

/// A common heroine card of `size` placed in `parent`.
UICommonCharacterSlot* Card(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // The card comes from another template. If that cannot be created, the result is null and the
    // caller stores it unchecked, so the component's card field may be null.
    GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", parent);
    if (card == nullptr)
        return nullptr;
    card->SetName(name);
    RectTransform& rect = RectTransform::Of(*card);
    rect.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the position is the distance between matching points of
    // card and parent: {0, 1} with {14, -14} puts the card's top left corner 14 right of and 14
    // below the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({size, size});
    return card->GetComponent<UICommonCharacterSlot>();
}

/// An item icon with its count label to the right.
engine::ui::Text* IconCount(const char* name, GameObject* parent, Vector2 position, const char* icon)
{
    // Only the count text is returned, as the icon never changes after this. The text starts at
    // 46, 10 past the 36 wide icon, and ends at 236 inside the 240 wide row.
    GameObject* row = Placed(name, parent, {0, 1}, position, {240, 40});
    auto* image = Picture(Placed("Icon", row, {0, 0.5f}, {0, 0}, {36, 36}), "");
    ui_sprite::Apply(*image, ResourceLoad::GetIcon(icon));
    return TextAt("Count", row, {0, 0.5f}, {46, 0}, {190, 32}, 20);
}

// Reset -----------------------------------------------------------------------------------

void BuildResetListItem(GameObject& root)
{
    // Anchored at the top left with a fixed size, so the list can place the item by offset alone.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({176, 122});
    Fill(&root, Theme::InnerPanel, true);
    auto* item = root.AddComponent<UIWorkshop_ResetCharacter_ListItem>();
    // Photo and frame share one rectangle. The frame is created second and therefore lies over the
    // photo, and the marks created next lie over both.
    item->CharacterPhoto = Picture(Placed("CharacterPhoto", &root, {0, 0.5f}, {6, 0}, {84, 110}), "");
    item->CharacterGradeFrame = Picture(Placed("CharacterGradeFrame", &root, {0, 0.5f}, {6, 0}, {84, 110}), "");
    item->CharacterGradeMark = Picture(Placed("CharacterGradeMark", &root, {0, 1}, {8, -6}, {26, 26}), "");
    item->CharacterAwaken = Picture(Placed("CharacterAwaken", &root, {0, 1}, {64, -6}, {22, 22}), "");
    item->CharacterAffiliation = Picture(Placed("CharacterAffiliation", &root, {1, 1}, {-6, -6}, {26, 26}), "");
    // The text column starts at 96, just right of the photo, which covers 6 to 90. The stars below
    // use the same left edge.
    item->CharacterName = TextAt("CharacterName", &root, {0, 1}, {96, -34}, {78, 24}, 15);
    item->CharacterLevel = TextAt("CharacterLevel", &root, {0, 1}, {96, -60}, {78, 22}, 15);
    item->CharacterPower = TextAt("CharacterPower", &root, {0, 1}, {96, -84}, {78, 22}, 14);
    item->RebirthStars = Stars(&root, {0, 0}, {96, 6}, 14);
    // Complete sprite sets are handed over here, because the heroine and so her grade are unknown
    // while the template is built.
    item->GradeMarkSprites = Numbered("mark_grade_", Grades);
    item->GradeFrameSprites = Numbered("frame_grade_", Grades);
    item->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);
    // Selection and dim cover the whole item, so they are created after its pictures and texts.
    // Both start hidden.
    item->Selection = Hide(Stretched("Selection", &root));
    Picture(item->Selection.Get(), "Sprites/frame_selection");
    item->Dim = Hide(Stretched("Dim", &root));
    Fill(item->Dim.Get(), Theme::Dim);
    // The button sits on the root, which makes the entire item the click area.
    item->ClickButton = root.AddComponent<engine::ui::Button>();
}

// Wraps the common reward cell in a root of its own, so the list deals with a 100 x 100 item
// whatever size the cell has.
void BuildRewardListItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({100, 100});
    auto* item = root.AddComponent<UIWorkshop_Reset_Reward_ListItem>();
    GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", &root);
    // Without the cell the item still exists, but its rewardSlot stays unset.
    if (cell == nullptr)
        return;
    // Scaling, unlike a smaller size, shrinks the icon, the frame and the texts inside the cell
    // together.
    cell->Transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    item->rewardSlot = cell->GetComponent<UICommonRewardSlot>();
}

// Shared by the two ways to pay for a reset. B can be any button component with a Cost and a Dim
// field.
template <class B>
B* PayButton(const char* name, GameObject* parent, Vector2 position, const char* icon, const char* label)
{
    // The 64 high face holds two rows of 28 with margins of 4 at top and bottom: the label above,
    // the icon and the cost below.
    auto* button = ButtonAt<B>(name, parent, {0.5f, 0}, position, {250, 64}, Theme::PrimaryButton);
    TextAt("Label", &button->GameObject(), {0, 1}, {12, -4}, {226, 28}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text(label));
    auto* image = Picture(Placed("Icon", &button->GameObject(), {0, 0}, {60, 4}, {28, 28}), "");
    ui_sprite::Apply(*image, ResourceLoad::GetIcon(icon));
    engine::ui::Text* cost = TextAt("Cost", &button->GameObject(), {0, 0}, {96, 4}, {120, 28}, 18);
    // The cost component is added to the same object as its text.
    button->Cost = cost->GameObject().AddComponent<UIMaterialString>();
    // Created last to cover label, icon and cost. It is left active here, unlike the dim of a list
    // item.
    button->Dim = Stretched("Dim", &button->GameObject());
    Fill(button->Dim.Get(), Theme::Dim);
    return button;
}

// Two panels side by side: the left one hangs on the left edge and the right one on the right
// edge, so a different width of the root changes the gap between them and not their contents.
void BuildResetTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWorkshop_Reset>();

    GameObject* left = Placed("CharacterList", &root, {0, 1}, {10, -10}, {600, 580});
    PanelFace(left, Theme::Panel);
    BuildHeroineSortButtons(Placed("ListButtons", left, {0, 1}, {10, -8}, {600, 40}), 0);
    auto* list = ui_template::VerticalListView<UIWorkshop_ResetCharacter_List>("List", left, {0, 1}, {10, -56},
                                                                               {580, 514}, ResetItemTemplate, 4);
    (void)list;

    GameObject* right = Placed("ChoiceCharacter", &root, {1, 1}, {-10, -10}, {610, 580});
    PanelFace(right, Theme::Panel);
    GameObject* head = Placed("Head", right, {0, 1}, {0, 0}, {610, 150});
    // The preview component sits on the reward list itself, yet its fields also point to texts in
    // the head and the gold row, which are siblings of the list. Moving or deleting those rows
    // therefore affects this component too.
    auto* preview = ui_template::VerticalListView<UIWorkshop_Reset_ChoiceCharacter>(
        "RewardList", right, {0, 1}, {15, -160}, {580, 230}, RewardItemTemplate, 2, Theme::InnerPanel);
    preview->CharacterSlot = Card("CharacterSlot", head, {0, 1}, {16, -14}, 120);
    preview->ItemName = TextAt("ItemName", head, {0, 1}, {152, -20}, {440, 34}, 26);
    Picture(Placed("Arrow", head, {0, 1}, {250, -82}, {40, 30}), "Sprites/icon_arrow_right");
    preview->Level_1 = TextAt("Level_1", head, {0, 1}, {152, -80}, {90, 34}, 26, TextAnchor::MiddleRight);
    preview->Level_2 = TextAt("Level_2", head, {0, 1}, {300, -80}, {90, 34}, 26);
    TextAt("LevelTitle", head, {0, 1}, {400, -80}, {190, 34}, 18)->SetText(Text("ui_tavrin_reset_level"));
    // The right panel is stacked by hand: head down to 150, rewards 160 to 390, gold 400 to 440,
    // explanation 446 to 486. The pay buttons reach up to 78 from the bottom, which is 502 from
    // the top. A taller row needs the ones below it moved.
    GameObject* goldRow = Placed("GoldRow", right, {0, 1}, {15, -400}, {580, 40});
    Fill(goldRow, Theme::InnerPanel);
    auto* goldIcon = Picture(Placed("GoldIcon", goldRow, {0, 0.5f}, {10, 0}, {30, 30}), "");
    ui_sprite::Apply(*goldIcon, ResourceLoad::GetIcon("icon_currency_gold"));
    preview->Gold = TextAt("Gold", goldRow, {0, 0.5f}, {50, 0}, {300, 34}, 22);
    preview->ExplText = TextAt("ExplText", right, {0, 1}, {15, -446}, {580, 40}, 17, TextAnchor::MiddleCenter);

    // The two centres are 280 apart and each button is 250 wide, which leaves a gap of 30.
    PayButton<UIWorkshop_ResetToCash_Button>("Button_ResetToCash", right, {-140, 14}, "icon_currency_cash_diamond",
                                             "ui_tavrin_reset_cash");
    PayButton<UIWorkshop_ResetToItem_Button>("Button_ResetToItem", right, {140, 14}, "icon_item_reset_ticket",
                                             "ui_tavrin_reset_ticket");
}

// Transcendence ---------------------------------------------------------------------------

void BuildTransListItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({100, 100});
    auto* item = root.AddComponent<UIWorkshop_Trans_Character_List_Item>();
    // The card has the full size of the item, so the grid cell and the visible card coincide.
    item->Slot = Card("Slot", &root, {0.5f, 0.5f}, {0, 0}, 100);
    item->Button = root.AddComponent<engine::ui::Button>();
    // A fully clear face: the root gets a graphic for its button while nothing extra is drawn.
    Fill(&root, engine::Color::Clear(), true);
}

// Makes one layer of the stage effect. The tab calls it twice with the same skeleton, once behind
// the heroine and once in front of her.
engine::skeleton::SkeletonGraphic* Figure(const char* name, GameObject* parent)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, {0, 0}, {560, 320});
    auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
    // The figure is decoration that covers much of the stage, so it must not catch taps.
    figure->SetRaycastTarget(false);
    figure->Initialize(SkeletonPath);
    figure->SetStartingAnimation(UIWorkshop_Trans::AnimationName_Idle, true);
    // Initialize has to run first, as it creates the state asked for here. If there is none, for
    // instance because the skeleton data did not load, the figure is returned without a running
    // animation.
    if (auto* state = figure->GetAnimationState())
        state->SetAnimation(0, UIWorkshop_Trans::AnimationName_Idle, true);
    return figure;
}

// Builds one row of the stat table. Rows are 44 apart and 40 high, so index 0 starts at -50 and
// index 3 at -182, ending at -222 just above the item counts at -240. A fifth row would run into
// them.
UIWorkshop_Trans_Stat_Slot* StatSlot(GameObject* parent, int index, Type_Attribution stat, const char* key)
{
    const std::string name = "Stat_Slot" + std::to_string(index + 1);
    GameObject* o = Placed(name.c_str(), parent, {0, 1}, {10, -50.0f - 44.0f * static_cast<float>(index)}, {440, 40});
    Fill(o, Theme::InnerPanel);
    auto* slot = o->AddComponent<UIWorkshop_Trans_Stat_Slot>();
    slot->Stat = stat;
    TextAt("StatName", o, {0, 0.5f}, {12, 0}, {140, 32}, 18)->SetText(Text(key));
    // Value and DefaultValue are two groups over the same area, one with the numbers and the
    // arrow, one with a dash. Switching a group on or off changes all its parts at once. Neither
    // is hidden here.
    GameObject* value = Stretched("Value", o);
    slot->Value = value;
    slot->BeforeStat = TextAt("BeforeStat", value, {0, 0.5f}, {150, 0}, {110, 32}, 18, TextAnchor::MiddleRight);
    Picture(Placed("Arrow", value, {0, 0.5f}, {272, 0}, {30, 24}), "Sprites/icon_arrow_right");
    slot->AfterStat = TextAt("AfterStat", value, {0, 0.5f}, {310, 0}, {120, 32}, 18);
    slot->AfterStat->SetColor(Theme::StatAfter);
    GameObject* none = Stretched("DefaultValue", o);
    slot->DefaultValue = none;
    TextAt("Text", none, {0, 0.5f}, {150, 0}, {280, 32}, 18, TextAnchor::MiddleCenter)->SetText("-");
    return slot;
}

// Order of creation is order of drawing in this builder, above all on the stage, where the heroine
// stands between two effect layers.
void BuildTransTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tab = root.AddComponent<UIWorkshop_Trans>();

    GameObject* top = Placed("CharacterList", &root, {0.5f, 1}, {0, -10}, {1220, 130});
    PanelFace(top, Theme::Panel);
    // The horizontal list is put together by hand from a masked view, a content object and a
    // scroll component, while the reset tab's lists use the vertical helper.
    GameObject* view = Placed("ListView", top, {0, 1}, {5, -5}, {1210, 120});
    view->AddComponent<engine::ui::Mask>();
    GameObject* content = engine::GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    // The pivot at the top left keeps the first card in place when the content grows to the right.
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta({1210, 120});
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    // Limits dragging to the horizontal direction.
    scroll->SetVertical(false);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* list = view->AddComponent<UIWorkshop_Trans_Character_List>();
    list->ContentWindow = &contentRect;
    list->SlotObject = TransItemTemplate;
    // Eleven cards of 100 take 1100 of the 1210 wide view, leaving 110 for gaps. Change this
    // together with the card size or the width of the view.
    list->ScrollableMaxItemCount = 11;
    // A child of the panel and not of the view, so the text is neither clipped by the mask nor
    // scrolled with the cards.
    GameObject* empty = Hide(Stretched("EmptyValkyrie", top));
    TextAt("Text", empty, {0.5f, 0.5f}, {0, 0}, {900, 40}, 20, TextAnchor::MiddleCenter)->SetText(Text("trans_expl_empty"));
    list->EmptyValkyrie = empty;

    GameObject* stage = Placed("Stage", &root, {0, 0}, {10, 10}, {740, 450});
    PanelFace(stage, Theme::Panel);
    // First on the stage and so behind everything that follows.
    tab->Back = Figure("Back", stage);
    GameObject* sd = Placed("SDImage", stage, {0.5f, 0.5f}, {0, -30}, {300, 300});
    auto* figure = sd->AddComponent<UICommonSDImage>();
    // The image component is given its own object as the window to draw in.
    figure->Window = sd;
    tab->SDImage = figure;
    // Must be created after the heroine's image to lie over it.
    tab->Front = Figure("Front", stage);
    // The front glow lets the heroine's figure show through.
    tab->Front->SetColor(Theme::WithAlpha(engine::Color::White(), 0.45f));
    // Card and name come after the front layer, so the effect does not tint them.
    tab->CharacterSlot = Card("CharacterSlot", stage, {0, 1}, {14, -14}, 110);
    tab->ValkyrieName = TextAt("ValkyrieName", stage, {0.5f, 0}, {0, 16}, {700, 36}, 24, TextAnchor::MiddleCenter);

    GameObject* side = Placed("Info", &root, {1, 0}, {-10, 10}, {460, 450});
    PanelFace(side, Theme::Panel);
    TextAt("Title", side, {0.5f, 1}, {0, -8}, {440, 34}, 22, TextAnchor::MiddleCenter)->SetText(Text("trans_name"));
    const std::pair<Type_Attribution, const char*> stats[] = {{Type_Attribution::Attack, "ui_attack"},
                                                              {Type_Attribution::Physics_Defence, "ui_defence"},
                                                              {Type_Attribution::Magic_Defence, "ui_magic_defence"},
                                                              {Type_Attribution::HP, "ui_hp"}};
    // Slots are stored in the order of the table above, which is also their order from top to
    // bottom.
    for (int i = 0; i < 4; ++i)
        tab->Stat_Slots.emplace_back(StatSlot(side, i, stats[i].first, stats[i].second));
    tab->Advancement_Gemstone_Count = IconCount("Advancement_Gemstone", side, {20, -240}, "icon_item_advancement_gemstone");
    tab->Normal_Makekit_Count = IconCount("Normal_Makekit", side, {240, -240}, "icon_item_common_token");

    auto* button = ButtonAt<UIWorkshop_Trans_Button>("Button_Trans", side, {0.5f, 0}, {0, 20}, {300, 80}, Theme::PrimaryButton);
    TextAt("Label", &button->GameObject(), {0.5f, 1}, {0, -6}, {280, 34}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("trans_name"));
    auto* gold = Picture(Placed("GoldIcon", &button->GameObject(), {0.5f, 0}, {-60, 8}, {28, 28}), "");
    ui_sprite::Apply(*gold, ResourceLoad::GetIcon("icon_currency_gold"));
    button->Gold = TextAt("Gold", &button->GameObject(), {0.5f, 0}, {30, 6}, {140, 30}, 20);
    // Covers the finished button, hence after the label, icon and gold text.
    button->Dim = Stretched("Dim", &button->GameObject());
    Fill(button->Dim.Get(), Theme::Dim);

    // Added last, so that it lies over both panels and the stage, and hidden until it is needed.
    // If the template is unavailable, the tab works with an unset pointer here.
    if (GameObject* production = engine::Templates::Instantiate("UI/CommonUI/UICommonGachaCharacterProduction", &root))
    {
        production->SetActive(false);
        tab->CharacterProduction = production->GetComponent<UICommonGachaCharacterProduction>();
    }
}

// The root is a dimmed window over the full screen, while the popup component sits on the frame
// inside it. Code looking for the component has to search the children of the root.
void BuildTransPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {640, 440});
    auto* popup = frame->AddComponent<UIWorkshop_Trans_Popup>();
    TextAt("Title", frame, {0.5f, 1}, {0, -14}, {600, 40}, 28, TextAnchor::MiddleCenter)->SetText(Text("trans_name"));
    // The cards are centred at -150 and 150 and are 140 wide, which leaves 160 between them for
    // the 50 wide arrow. The arrow's top at -125 brings its middle to about that of the cards.
    popup->BeforeCharacter = Card("BeforeCharacter", frame, {0.5f, 1}, {-150, -70}, 140);
    Picture(Placed("Arrow", frame, {0.5f, 1}, {0, -125}, {50, 36}), "Sprites/icon_arrow_right");
    popup->AfterCharacter = Card("AfterCharacter", frame, {0.5f, 1}, {150, -70}, 140);
    // The two item rows cover 60 to 300 and 340 to 580 of the 640 wide frame, and the gold row
    // below covers 200 to 440, so all three are balanced around the middle.
    popup->ItemCount = IconCount("ItemCount", frame, {60, -236}, "icon_item_advancement_gemstone");
    popup->TokenCount = IconCount("TokenCount", frame, {340, -236}, "icon_item_common_token");
    popup->Gold = IconCount("Gold", frame, {200, -286}, "icon_currency_gold");
    auto* cancel = Placed("CancelButton", frame, {0.5f, 0}, {-130, 24}, {220, 60});
    ButtonFace(cancel, Theme::Slate);
    ui_template::Label(cancel, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_cancel"));
    // The button component is added to an object that already has its face and label.
    popup->CancelButton = cancel->AddComponent<engine::ui::Button>();
    auto* start = Placed("StartButton", frame, {0.5f, 0}, {130, 24}, {220, 60});
    ButtonFace(start, Theme::PrimaryButton);
    ui_template::Label(start, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("trans_name"));
    popup->StartButton = start->AddComponent<engine::ui::Button>();
}

// The grade is a template argument rather than a parameter, so each instance keeps the plain
// signature, one GameObject reference, that the other builders have and registration expects.
template <UIWorkshop_Trans_GradeChange_Animation::GradeType Grade> void BuildGradeChange(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::ResetVeil, true);
    // The grade names the heroine's rank before the change, while pictures and text show the rank
    // she reaches: SR leads to the grade 4 sprites and the "ssr" text, R to the grade 3 sprites
    // and the "sr" text.
    const bool sr = Grade == UIWorkshop_Trans_GradeChange_Animation::GradeType::SR;
    GameObject* glow = Placed("Glow", &root, {0.5f, 0.5f}, {0, 20}, {520, 520});
    Picture(glow, sr ? "Sprites/glow_grade_4" : "Sprites/glow_grade_3");
    Picture(Placed("GradeMark", &root, {0.5f, 0.5f}, {0, 20}, {220, 220}), sr ? "Sprites/mark_grade_4" : "Sprites/mark_grade_3");
    TextAt("Text", &root, {0.5f, 0.5f}, {0, -230}, {800, 50}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text(sr ? "trans_result_ssr" : "trans_result_sr"));
    auto* popup = root.AddComponent<UIWorkshop_Trans_GradeChange_Animation>();
    // Stored so that the component knows which of the two screens it belongs to, as both use the
    // same class.
    popup->Grade = Grade;
    // On the full screen root, so a tap anywhere reaches it.
    popup->Button = root.AddComponent<engine::ui::Button>();
}
} // namespace

// Creates no widgets itself; it hands over the builders, which run once per instantiated template.
void RegisterWorkshopResetTransTemplates()
{
    // The tab names come from the host's own constants, so the path registered here follows any
    // renaming there.
    engine::Templates::Register(std::string("UI/SubUI/") + UIWorkshopTapHost::TapWindow3Name, BuildResetTab);
    engine::Templates::Register(std::string("UI/SubUI/") + UIWorkshopTapHost::TapWindow4Name, BuildTransTab);
    // Needed by the lists inside the tabs, which know their items by these paths alone.
    engine::Templates::Register(ResetItemTemplate, BuildResetListItem);
    engine::Templates::Register(RewardItemTemplate, BuildRewardListItem);
    engine::Templates::Register(TransItemTemplate, BuildTransListItem);
    engine::Templates::Register("UI/Popup_Notice_Transcendence", BuildTransPopup);
    // One builder serves both screens, each path bound to its own instance.
    engine::Templates::Register("UI/UI_Transcendence_R", BuildGradeChange<UIWorkshop_Trans_GradeChange_Animation::GradeType::R>);
    engine::Templates::Register("UI/UI_Transcendence_SR", BuildGradeChange<UIWorkshop_Trans_GradeChange_Animation::GradeType::SR>);
}
