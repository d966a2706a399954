/*
 * Builds the stage screens' widget trees in code, from the stage row and the ready panel to the
 * quick battle picker and the result screens, and ties each builder to a template path. Control
 * enters at RegisterStageTemplates, which has to run before these paths are instantiated. A
 * builder then receives a root object, adds components, places children and stores pointers to
 * them in the component fields, so that the components can fill and switch the parts later. Small
 * helpers for labels, buttons, scroll views, bars and rows are shared by the builders. Paths also
 * link the templates to each other: lists and panels are handed a path and not a finished slot.
 * The functions after the unnamed namespace lend some helpers to other source files.
 */
#include "stage/StageTemplates.h"

#include <array>
#include <string>
#include <vector>
#include <utility>

#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialPlay.h"
#include "engine/ui/Scrollbar.h"
#include "resources/ResourceLoad.h"
#include "stage/AutoNextPlay.h"
#include "stage/ResultEventIcons.h"
#include "stage/UIBattleMazeResultFailure.h"
#include "stage/UIBattleMazeResultSuccess.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/UIBattleMazeResultCharacterInfo.h"
#include "stage/UIBattleResultButtons.h"
#include "stage/UIBattleResultFailure.h"
#include "stage/UIBattleResultFreePotion.h"
#include "stage/UIBattleResultPlayTime.h"
#include "stage/UIBattleResultSuccess.h"
#include "stage/UIBattleResultUserInfo.h"
#include "stage/UIBattleStistics.h"
#include "stage/UIBattleStistics_Button.h"
#include "stage/UIFastMission.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UICommonSDReadyBattle_RecommendMode.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"
#include "stage/UIPhantomTower_CharacterInfo.h"
#include "stage/UIReadyBattle_EnermySlot.h"
#include "stage/UIReadyBattle_List_ItemReward.h"
#include "stage/UIReadyBattleTower_List_ItemReward.h"
#include "stage/UIStageOpen.h"
#include "stage/UIStage_Background.h"
#include "stage/UIStage_Button_Filter.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_List_Item.h"
#include "stage/UIStage_StageWindow.h"
#include "stage/UIStage_Tutorial.h"
#include "stage/UIStage_Window.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Label;
using ui_template::ButtonFace;
using ui_template::CoverFace;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Frame;
using ui_template::Placed;
using ui_template::Stretched;

// The look of the stage screens: deep blue-grey panels with warm-gold trim.
constexpr const char* StageItemTemplate = "UI/CommonUI/UIStage_List_Item";
// The same constant goes into the ready panel's slot field and into the registration at the end,
// so the path that is asked for and the path that is registered stay equal.
constexpr const char* EnermySlotTemplate = "UI/CommonUI/UIReadyBattle_EnermySlot";
constexpr const char* RewardItemTemplate = "UI/CommonUI/UIReadyBattle_List_ItemReward";
// Built by the same function template as the path above it, with a different cell component.
constexpr const char* TowerRewardItemTemplate = "UI/CommonUI/UIReadyBattleTower_List_ItemReward";

// The string is looked up while a template is being built, so a label keeps the wording of that
// moment until something sets it again. Inside this namespace the plain name Text means this
// function, which is why the widget type is written out as engine::ui::Text.
std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

// The object called `name` only reserves the box; Label puts the text inside it. The text
// component is returned without a string, so the caller or the owning component has to set one.
engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

// Makes a labelled button in a fixed order: the face, the engine button, the label, then the
// component `B`, which must have a Button field. No click listener is attached here, so the
// reaction to a touch has to come from `B` or from the caller.
template <class B> B* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               engine::Color color, const std::string& label)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    auto* button = o->AddComponent<engine::ui::Button>();
    Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    auto* component = o->AddComponent<B>();
    // Set after `B` has been added, so `B` cannot count on its Button while it is still being
    // attached.
    component->Button = button;
    return component;
}

// The figure's Window is the very object that carries the component, so showing or hiding that
// window affects the whole figure. No character is chosen here; the size given is the room it has
// to stand in.
UICommonSDImage* Figure(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    auto* sd = o->AddComponent<UICommonSDImage>();
    sd->Window = o;
    return sd;
}

/// A masked horizontal scroll view with a content of its own size, pinned at `contentPivot`
/// (its anchor and pivot); the content holds what scrolls.
std::pair<engine::ui::ScrollRect*, GameObject*> HorizontalView(const char* name, GameObject* parent, Vector2 anchor,
                                                               Vector2 position, Vector2 size, Vector2 contentPivot)
{
    GameObject* view = Placed(name, parent, anchor, position, size);
    // The mask cuts off whatever part of the content reaches past the view's rectangle, which is
    // what makes slots vanish at the edges while scrolling.
    view->AddComponent<engine::ui::Mask>();
    // The fill is invisible but takes touches, so a drag that starts in a gap between two slots
    // still reaches the scroll view.
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Both anchors and the pivot are the same point, so the size delta below is a plain size and
    // the content grows away from that point. With {0, 1} it grows right and down from the upper
    // left corner; with {0, 0.5} it grows right from the middle of the left edge.
    contentRect.SetAnchors(contentPivot, contentPivot);
    contentRect.SetPivot(contentPivot);
    // The content starts exactly as large as the view, so there is nothing to scroll until the
    // owner widens it.
    contentRect.SetSizeDelta(size);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // The view itself is not returned; a caller that needs it reaches it through the scroll
    // component's object, as BuildStage does.
    return {scroll, content};
}

// Stage slot ---------------------------------------------------------------------------------

void BuildStageItem(GameObject& root)
{
    // The row places its slots from the content's upper left corner by their centres.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({200, 300});
    auto* item = root.AddComponent<UIStage_List_Item>();
    // The list is read by position, so its order matters: entry 2, the locked picture, is what the
    // node starts with below. BuildStageReady gives its window the same four pictures in the same
    // order.
    item->Sprites_Node = {"UIResource/stage_node_cleared", "UIResource/stage_node_current",
                          "UIResource/stage_node_locked", "UIResource/stage_node_boss"};
    GameObject* node = Placed("Image_Node", &root, {0.5f, 0}, {0, 10}, {96, 96});
    item->Image_Node = Picture(node, item->Sprites_Node[2]);
    item->SD_LockedMonster = Figure("SD_LockedMonster", &root, {0.5f, 0}, {0, 120}, {140, 140});
    // The playable slot's leader and boss stand where its node is (the node is hidden then),
    // under the stage's name and difficulty, which stay readable above them.
    GameObject* character = Placed("CharacterInfo", &root, {0.5f, 0}, {0, 10}, {200, 172});
    // The two figures, the level and the name are children of this one object, so a single switch
    // shows or hides them together.
    item->CharacterInfo = character;
    item->SD_Character = Figure("SD_Character", character, {0, 0}, {10, 28}, {90, 118});
    item->SD_Monster = Figure("SD_Monster", character, {1, 0}, {-10, 28}, {90, 118});
    item->TMP_Level = TextAt("TMP_Level", character, {0, 0}, {10, 0}, {90, 26}, 18);
    item->TMP_Name = TextAt("TMP_Name", character, {0, 1}, {10, 0}, {180, 26}, 18, TextAnchor::MiddleLeft);
    GameObject* clear = Placed("Clear", &root, {0.5f, 0}, {0, 40}, {120, 40});
    Picture(clear, "UIResource/stage_mark_clear");
    item->Clear = clear;
    // The reward box has two possible places, one at the top of the slot and one near its foot.
    // Each is an object of its own, so either can be shown without moving anything.
    GameObject* boxUp = Placed("Box_Up", &root, {0.5f, 1}, {0, -10}, {56, 56});
    GameObject* boxDown = Placed("Box_Down", &root, {0.5f, 0}, {60, 70}, {56, 56});
    item->Box_Up = boxUp;
    item->Box_Down = boxDown;
    // Entry 0 belongs to Box_Up and entry 1 to Box_Down; code that picks a picture by index relies
    // on this order.
    item->Images_Box = {Picture(boxUp, "UIResource/stage_box_reward"), Picture(boxDown, "UIResource/stage_box_reward")};
    item->TMP_StageName = TextAt("TMP_StageName", &root, {0.5f, 1}, {0, -70}, {200, 30}, 24);
    item->TMP_Rareness = TextAt("TMP_Rareness", &root, {0.5f, 1}, {0, -100}, {200, 24}, 18);
    // The enter button covers the slot.
    GameObject* enter = Stretched("Button_Enter", &root);
    // A button needs a graphic to be hit. This one is clear, so the slot's pictures stay visible
    // while the whole area answers to a touch.
    Fill(enter, engine::Color::Clear(), true);
    auto* enterButton = enter->AddComponent<engine::ui::Button>();
    item->Button_Enter = enterButton;
    // Button and Button_Enter are the same engine button, so disabling it through one field
    // disables it for the other as well.
    item->Button = enterButton;
    // The listeners hold this reference and test it before each call, so a click that arrives
    // after the component is gone does nothing.
    engine::Ref<UIStage_List_Item> self = item;
    enterButton->OnClick().AddListener([self] {
        if (self)
            self->OnClickEnter();
    });
    // Has the same anchor, offset and size as Box_Down, so the two must be moved together. It is
    // made after the covering enter button and therefore lies above it; in the reverse order the
    // enter button would take the touches meant for the reward.
    GameObject* reward = Placed("Button_FirstRewardDown", &root, {0.5f, 0}, {60, 70}, {56, 56});
    Fill(reward, engine::Color::Clear(), true);
    reward->AddComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            self->OnClickFirstReward();
    });
}

// Stage screen -------------------------------------------------------------------------------

void BuildStage(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* background = root.AddComponent<UIStage_Background>();
    // Made first among the root's children, so it is drawn behind everything that follows.
    GameObject* picture = Stretched("Image_Backgroud", &root);
    background->Image_Backgroud = Picture(picture, "UIResource/stage_lobby_bg_world_01");
    auto* window = root.AddComponent<UIStage_Window>();
    // The list and the stage window are siblings that both fill the screen. The second starts
    // inactive, so the list is what shows first, and UIStage_Window holds both in order to switch
    // between them.
    GameObject* listWindow = Stretched("ListWindow", &root);
    GameObject* stageWindow = Stretched("StageWindow", &root);
    stageWindow->SetActive(false);
    window->ListWindow = listWindow;
    window->StageWindow = stageWindow;

    GameObject* title = Frame("WorldTitle", listWindow, {0, 1}, {20, -20}, {520, 56});
    engine::ui::Text* worldName = TextAt("TMP_WorldName", title, {0.5f, 0.5f}, {0, 0}, {500, 50}, 26);

    // The row: a masked horizontal scroll view.
    const auto [scroll, content] = HorizontalView("StageList", listWindow, {0, 0.5f}, {0, -20}, {1280, 560}, {0, 1});
    GameObject* view = &scroll->GameObject();
    // The list component sits on the same object as the mask and the scroll view, while the slots
    // go into the separate content object that ContentWindow names.
    auto* list = view->AddComponent<UIStage_List>();
    list->ContentWindow = &RectTransform::Of(*content);
    // This is a path and not an object: the slots come out of BuildStageItem by way of the
    // template registry, so that path has to be registered before the list makes its first slot.
    list->SlotObject = StageItemTemplate;
    // Six slots of width 200 take 1200 of the view's 1280, so six whole slots fit side by side and
    // a seventh does not. Changing the slot or view width calls for a new look at this number.
    list->ScrollableMaxItemCount = 6;
    // The world's name lies in the title frame, outside the masked view, so it neither scrolls nor
    // gets cut off with the row.
    list->TMP_WorldName = worldName;
    // The frame that edges the row of an ordinary world. It lies over the row, not around
    // it: switching it off for the event world must leave the row shown.
    GameObject* stageMask = Stretched("StageMask", view);
    list->StageMask = stageMask;

    // The tutorial's single stage, shown in place of the row.
    GameObject* tutorial = Frame("Tutorial", listWindow, {0.5f, 0.5f}, {0, -20}, {320, 380});
    auto* panel = tutorial->AddComponent<UIStage_Tutorial>();
    panel->TMP_StageName = TextAt("TMP_StageName", tutorial, {0.5f, 1}, {0, -16}, {300, 32}, 24);
    panel->TMP_Rareness = TextAt("TMP_Rareness", tutorial, {0.5f, 1}, {0, -50}, {300, 24}, 18);
    panel->SD_Character = Figure("SD_Character", tutorial, {0.5f, 0.5f}, {0, 0}, {150, 180});
    panel->TMP_Level = TextAt("TMP_Level", tutorial, {0, 0}, {16, 60}, {90, 26}, 18);
    panel->TMP_Name = TextAt("TMP_Name", tutorial, {0, 0}, {110, 60}, {190, 26}, 18, TextAnchor::MiddleLeft);
    GameObject* tutorialEnter = Stretched("Button_Enter", tutorial);
    Fill(tutorialEnter, engine::Color::Clear(), true);
    panel->Button_Enter = tutorialEnter->AddComponent<engine::ui::Button>();
    // As in the stage slot, both listeners test this reference first, so a late click on a removed
    // panel is ignored.
    engine::Ref<UIStage_Tutorial> tutorialSelf = panel;
    panel->Button_Enter->OnClick().AddListener([tutorialSelf] {
        if (tutorialSelf)
            tutorialSelf->OnClickEnter();
    });
    // Made after the enter button that covers the panel, so it lies on top and keeps the touches
    // on the box for itself.
    GameObject* tutorialReward = Placed("Button_FirstRewardDown", tutorial, {1, 0}, {-16, 10}, {56, 56});
    panel->Image_Box = Picture(tutorialReward, "UIResource/stage_box_reward", true);
    panel->Button_FirstRewardDown = tutorialReward->AddComponent<engine::ui::Button>();
    panel->Button_FirstRewardDown->OnClick().AddListener([tutorialSelf] {
        if (tutorialSelf)
            tutorialSelf->OnClickFirstReward();
    });
    // The list shows and hides the whole frame, trim included.
    list->Tutorial = tutorial->Parent();
    list->Tutorial->SetActive(false);

    // The difficulty buttons.
    const std::pair<Type_Stage, const char*> filters[] = {
        {Type_Stage::Beginner, "ui_stage_difficulty0"}, {Type_Stage::Expert, "ui_stage_difficulty1"},
        {Type_Stage::Veteran, "ui_stage_difficulty2"}};
    float x = -230;
    for (const auto& [type, key] : filters)
    {
        const std::string name = "Button_Filter_" + std::string(EnumToString(type));
        GameObject* o = Placed(name.c_str(), listWindow, {1, 1}, {x, -20}, {180, 56});
        x -= 0;
        // The type's number decides the place, counted leftwards from the right edge. Number 4
        // gives 2 - (4 - 2) = 0 steps and x = -20, number 3 gives -210 and number 2 gives -400.
        // With buttons 180 wide, a step of 190 leaves a gap of 10.
        RectTransform::Of(*o).SetAnchoredPosition({-20.0f - 190.0f * static_cast<float>(2 - (static_cast<int>(type) - 2)), -20});
        auto* button = o->AddComponent<engine::ui::Button>();
        ButtonFace(o, Theme::Slate);
        // On and Off both cover the whole button, one above the other, and the filter component
        // receives both so that it can switch them. The lock and the label are made after them and
        // so stay visible over either face.
        GameObject* on = Stretched("On", o);
        ButtonFace(on, Theme::PrimaryButton, false);
        GameObject* off = Stretched("Off", o);
        ButtonFace(off, Theme::Slate, false);
        // The lock mark sits left of the label, clear of it.
        GameObject* lock = Placed("Lock", o, {0, 0.5f}, {8, 0}, {40, 40});
        Picture(lock, "UIResource/stage_mark_lock");
        lock->SetActive(false);
        Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text(key));
        auto* filter = o->AddComponent<UIStage_Button_Filter>();
        filter->Button = button;
        filter->Type = type;
        filter->On = on;
        filter->Off = off;
        filter->Lock = lock;
    }

    kit::BackButton(root);
}

// Ready panel --------------------------------------------------------------------------------

/// A cell of the panel's monster or reward row: placed from the row's left edge.
void RowCell(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    // With the anchor and the pivot both at the middle of the left edge, a cell's x is simply the
    // distance of its left side from the start of the row.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    // The side equals the height of the rows that RowView makes. Six cells without gaps take 576
    // of the 580 units a row shows.
    rect.SetSizeDelta({96, 96});
}

// The children are made in drawing order: the portrait, the frame over it, the boss tag, then the
// plate and the figures. Moving the frame or the plate further down would cover what has to stay
// readable.
void BuildEnermySlot(GameObject& root)
{
    RowCell(root);
    root.AddComponent<engine::ui::Button>();
    auto* slot = root.AddComponent<UIReadyBattle_EnermySlot>();
    slot->Button = root.GetComponent<engine::ui::Button>();
    // Read by position: 0 is the boss frame and 1 the ordinary one. The slot starts with the
    // ordinary frame.
    slot->FramSprites = {"UIResource/stage_frame_boss", "UIResource/stage_frame_monster"};
    slot->Portrait = Picture(Placed("Portrait", &root, {0.5f, 0.5f}, {0, 0}, {84, 84}), "Sprites/character_silhouette", true);
    slot->Frame = Picture(Stretched("Frame", &root), slot->FramSprites[1]);
    GameObject* boss = Placed("Boss", &root, {0, 1}, {2, -2}, {40, 22});
    Fill(boss, Theme::BossTag);
    Label(boss, "Text", 14, TextAnchor::MiddleCenter)->SetText("BOSS");
    // The slot keeps the tag's object and not its text, so the plate and the word on it are
    // switched together.
    slot->Boss = boss;
    // A dark plate under the level, which sits over the portrait's lower edge: light figures
    // (a golem, a wraith) otherwise swallow the light text.
    Fill(Placed("LevelPlate", &root, {0, 0}, {2, 2}, {46, 20}), Theme::Shade(0.55f));
    slot->Level = TextAt("Level", &root, {0, 0}, {4, 2}, {60, 22}, 16, TextAnchor::LowerLeft);
    slot->Count = TextAt("Count", &root, {1, 0}, {-4, 2}, {60, 22}, 16, TextAnchor::LowerRight);
}

/// A reward cell: a reward slot inside a cell of component `Cell`.
template <class Cell> void BuildRewardCell(GameObject& root)
{
    RowCell(root);
    auto* item = root.AddComponent<Cell>();
    // Instantiate can give null. The cell then exists with its Slot unset, so whatever fills the
    // cell must not take the slot for granted.
    GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", &root);
    if (cell != nullptr)
    {
        RectTransform::Of(*cell).SetSizeDelta({96, 96});
        item->Slot = cell->GetComponent<UICommonRewardSlot>();
    }
}

/// A masked horizontal row of the panel, still until it holds more cells than it shows;
/// returns its content, which holds the cells.
GameObject* RowView(const char* name, GameObject* panel, Vector2 position, engine::Ref<engine::ui::ScrollRect>& scroll)
{
    const auto [rect, content] = HorizontalView(name, panel, {0, 1}, position, {580, 96}, {0, 0.5f});
    // HorizontalView has already turned vertical movement off, so after this line the row moves in
    // neither direction. The scroll component is handed back through `scroll` so that the panel
    // can turn horizontal movement on once the cells outgrow the row.
    rect->SetHorizontal(false);
    scroll = rect;
    return content;
}

// Builds the whole ready panel at the right edge of `parent` and returns its component. The stage
// window, the quick battle picker and StageReadyPanel all use it, so a change of layout here shows
// in each of them. Parts that depend on the chosen stage start hidden and are kept in fields for
// later switching.
UICommonSDReadyBattle* BuildReadyPanel(GameObject* parent)
{
    GameObject* panel = Frame("ReadyBattle", parent, {1, 0.5f}, {-20, 0}, {620, 640});
    auto* ready = panel->AddComponent<UICommonSDReadyBattle>();
    // The three paths let the panel make its monster and reward cells on demand; no cell is made
    // while the panel is being built.
    ready->MonsterSlot = EnermySlotTemplate;
    ready->RewardSlot = RewardItemTemplate;
    ready->TowerRewardSlot = TowerRewardItemTemplate;
    // A stage whose picture the pack lacks keeps this one.
    ready->Image_Background =
        Picture(Placed("Image_Background", panel, {0.5f, 1}, {0, -10}, {600, 120}), "UIResource/stage_lobby_bg_world_01");
    ready->TeamName = TextAt("TeamName", panel, {0, 1}, {20, -140}, {300, 30}, 22, TextAnchor::MiddleLeft);
    // Hidden until a team with a formation icon is drawn: without one it would be a bare box.
    ready->PoundationIcon = Picture(Placed("PoundationIcon", panel, {1, 1}, {-120, -140}, {36, 36}), {});
    ready->PoundationIcon->GameObject().SetActive(false);
    ready->PoundationLevel = TextAt("PoundationLevel", panel, {1, 1}, {-20, -140}, {90, 30}, 20, TextAnchor::MiddleRight);
    // Four heroines of the team.
    for (size_t i = 0; i < ready->Infos.size(); ++i)
    {
        GameObject* info = Placed(("Info" + std::to_string(i)).c_str(), panel, {0, 1},
                                  {20.0f + 148.0f * static_cast<float>(i), -175}, {136, 130});
        // The card may be null when its template cannot be made. The info component is still added
        // and stored, so Infos has an entry for every place, but that entry's Slot then stays
        // unset.
        GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", info);
        auto* characterInfo = info->AddComponent<UIPhantomTower_CharacterInfo>();
        if (card != nullptr)
            characterInfo->Slot = card->GetComponent<UICommonCharacterSlot>();
        ready->Infos[i] = characterInfo;
    }
    // The strip groups the two power figures and the attack order marks, so hiding AttackInfo
    // removes all of them at once.
    GameObject* attack = Placed("AttackInfo", panel, {0, 1}, {20, -310}, {580, 40});
    ready->AttackInfo = attack;
    ready->TeamPower = TextAt("TeamPower", attack, {0, 0.5f}, {0, 0}, {180, 36}, 22, TextAnchor::MiddleLeft);
    ready->EnermyPower = TextAt("EnermyPower", attack, {1, 0.5f}, {0, 0}, {180, 36}, 22, TextAnchor::MiddleRight);
    // FirstAttack and SecondAttack share one spot, and the panel gets both so that it can show the
    // one that applies. The figures at the ends take 180 each of the strip's 580, which leaves 220
    // in the middle for a mark of 150.
    GameObject* first = Placed("FirstAttack", attack, {0.5f, 0.5f}, {0, 0}, {150, 36});
    Fill(first, Theme::PrimaryButton);
    Label(first, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_first_attack"));
    GameObject* second = Placed("SecondAttack", attack, {0.5f, 0.5f}, {0, 0}, {150, 36});
    Fill(second, Theme::SecondAttack);
    Label(second, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_second_attack"));
    ready->FirstAttack = first;
    ready->SecondAttack = second;
    // The monster and reward rows end above the bottom row of buttons.
    ready->MonsterList = RowView("MonsterList", panel, {20, -355}, ready->MonsterScroll);
    // This row reaches from 455 down to 551 in a panel 640 high, which leaves 89 below it. The
    // start button, the tallest in the bottom row, needs 14 + 64 = 78 of that.
    ready->RewardList = RowView("RewardList", panel, {20, -455}, ready->RewardScroll);
    // The daily count, the gold range and the clear bonus follow one pattern: the panel holds the
    // box for switching and the text for writing. They start hidden, so a stage without one of
    // them shows no blank line.
    GameObject* daily = Placed("DailyCount", panel, {0, 0}, {20, 80}, {260, 30});
    ready->DailyCount = daily;
    ready->TMP_DailyCount = Label(daily, "Text", 18, TextAnchor::MiddleLeft);
    daily->SetActive(false);
    GameObject* gold = Placed("GoldReward", panel, {0, 0}, {20, 110}, {260, 30});
    ready->GoldReward = gold;
    ready->GoldRange = Label(gold, "Text", 18, TextAnchor::MiddleLeft);
    gold->SetActive(false);
    GameObject* bonus = Placed("ClearBonus", panel, {0, 0}, {290, 110}, {260, 30});
    ready->ClearBonus = bonus;
    ready->FirstClearBonus = Label(bonus, "Text", 18, TextAnchor::MiddleLeft);
    bonus->SetActive(false);
    GameObject* backArea = Placed("Back", panel, {0, 0}, {0, 0}, {10, 10});
    ready->Back = backArea;
    GameObject* sweep = Placed("Sweep", panel, {0, 0}, {192, 14}, {160, 56});
    // Left active so that the sweep button hears the stage window's messages from the start;
    // the panel shows and hides the area by the stage.
    BuildSweepButton(sweep);
    ready->Sweep = sweep;

    // The start button with its cost.
    auto* start = ButtonAt<UICommonSDReadyBattle_Start_Button>("ButtonStartBattle", panel, {1, 0}, {-20, 14},
                                                                {240, 64}, Theme::PrimaryButton, Text("ui_stage_start"));
    // The panel keeps both the plain engine button and the component that owns it: the first for
    // the touch state, the second for the cost display.
    ready->ButtonStartBattle = start->Button;
    ready->StartButton = start;
    // The stamina the start takes, after the stamina icon, on a dark strip that keeps the
    // figures readable over the button's gold; an event price shows the usual one struck
    // through beside it, in a muted tone.
    start->EventColor = Theme::Muted;
    // The button's word stands above the strip.
    if (GameObject* word = start->GameObject().Find("Text"))
    {
        // Taking 22 off the height and moving up by half of that, 11, keeps the word's upper edge
        // in place and frees the lowest 22 units for the strip. The two numbers have to change
        // together.
        RectTransform::Of(*word).SetSizeDelta({0, -22});
        RectTransform::Of(*word).SetAnchoredPosition({0, 11});
    }
    // The normal and the event strip hang at the same corner of the button, and the event strip
    // starts hidden. Showing both would draw one over the other, so whoever switches one on has to
    // switch the other off.
    GameObject* normal = Placed("NormalButton", &start->GameObject(), {1, 0}, {-6, 2}, {70, 24});
    Fill(normal, Theme::Dim);
    start->NormalButton = normal;
    start->Normal_CostIcon = Picture(Placed("StaminaIcon", normal, {0, 0.5f}, {0, 0}, {22, 22}),
                                     UICommonSDReadyBattle_Start_Button::StaminaIcon);
    start->Normal_DefaultCost = TextAt("Cost", normal, {1, 0.5f}, {0, 0}, {46, 24}, 18, TextAnchor::MiddleRight);
    // Wider than the normal strip because it holds two prices: the icon takes 0 to 22, the usual
    // price 26 to 66 and the event price 70 to 120.
    GameObject* event = Placed("EventButton", &start->GameObject(), {1, 0}, {-6, 2}, {120, 24});
    Fill(event, Theme::Dim);
    start->EventButton = event;
    start->Event_CostIcon = Picture(Placed("StaminaIcon", event, {0, 0.5f}, {0, 0}, {22, 22}),
                                    UICommonSDReadyBattle_Start_Button::StaminaIcon);
    start->Event_DefaultCost = TextAt("Event_DefaultCost", event, {0, 0.5f}, {26, 0}, {40, 24}, 18, TextAnchor::MiddleLeft);
    // The line is a child of the usual price's own text object, so it moves and disappears with
    // that price.
    Fill(Placed("Strike", &start->Event_DefaultCost->GameObject(), {0, 0.5f}, {0, 0}, {28, 2}), Theme::Muted);
    start->Event_EventCost = TextAt("Event_EventCost", event, {1, 0.5f}, {0, 0}, {50, 24}, 18, TextAnchor::MiddleRight);
    event->SetActive(false);
    GameObject* free = Placed("Free", &start->GameObject(), {0, 1}, {0, 20}, {100, 24});
    Fill(free, Theme::FreePlay);
    Label(free, "Text", 16, TextAnchor::MiddleCenter)->SetText(Text("ui_free_play"));
    free->SetActive(false);
    // The mark is a child of the start button but is held by the panel, so it disappears with the
    // button and is otherwise switched by the panel.
    ready->Free = free;
    // A hidden cover over the start button that takes its touches.
    const auto startCover = [panel](const char* name) {
        // Uses the start button's anchor, offset and size, so a change to one must be made to the
        // other. Because the cover is made later than the button, it lies above it and catches the
        // touch.
        GameObject* cover = Placed(name, panel, {1, 0}, {-20, 14}, {240, 64});
        Fill(cover, Theme::Dim, true);
        cover->SetActive(false);
        return cover;
    };
    ready->Dim = startCover("Dim");

    // The recommended-heroine companion: her portrait, a selection hand over each team slot,
    // and a cover over the start button; all hidden until a stage asks for her.
    auto* recommend = panel->AddComponent<UICommonSDReadyBattle_RecommendMode>();
    GameObject* recommended = Placed("RecommendCharacter", panel, {1, 1}, {-20, -180}, {96, 96});
    // If the card cannot be made, RecommendCharacterSlot stays unset, while the empty holder is
    // still stored and can be switched as usual.
    if (GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", recommended))
        recommend->RecommendCharacterSlot = card->GetComponent<UICommonCharacterSlot>();
    recommended->SetActive(false);
    recommend->RecommendCharacter = recommended;
    // The holder is a small object at the panel's upper left corner. Its children are placed from
    // that same corner, so their offsets read like offsets in the panel, and one switch hides them
    // all.
    GameObject* fingers = Placed("Fingers", panel, {0, 1}, {0, 0}, {10, 10});
    // The start of 20 and the step of 148 repeat those of the Info objects above, so button i lies
    // over team slot i; for i = 2 both are at x = 316. Index tells the button's component which
    // slot it stands for.
    for (int32_t i = 0; i < static_cast<int32_t>(ready->Infos.size()); ++i)
        ButtonAt<UICommonSDReadyBattle_RecommendMode_Button_Selection>(
            ("Button_Selection" + std::to_string(i)).c_str(), fingers, {0, 1},
            {20.0f + 148.0f * static_cast<float>(i), -170}, {136, 40}, Theme::Shade(0.35f), "v")
            ->Index = i;
    fingers->SetActive(false);
    recommend->Fingers = fingers;
    // A second cover, separate from Dim, so that the recommended mode and the panel can each lift
    // their own without uncovering the button for the other.
    recommend->StartButtonDim = startCover("StartButtonDim");

    ButtonAt<UICommonSDReadyBattle_PreTeam_Button>("Button_PreTeam", panel, {0, 1}, {340, -140}, {48, 36}, Theme::Slate, "<");
    ButtonAt<UICommonSDReadyBattle_NextTeam_Button>("Button_NextTeam", panel, {0, 1}, {396, -140}, {48, 36}, Theme::Slate, ">");
    ButtonAt<UICommonSDReayBattle_TeamForm>("Button_TeamForm", panel, {0, 0}, {20, 14}, {160, 56}, Theme::Slate,
                                            Text("ui_team_edit"));
    return ready;
}

// Stage window -------------------------------------------------------------------------------

void BuildStageReady(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The shade spans the whole screen and takes touches, so nothing beneath this window can be
    // pressed while it is open.
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* window = Stretched("Window", &root);
    auto* stageWindow = root.AddComponent<UIStage_StageWindow>();
    stageWindow->Window = window;
    // Must keep the order used in BuildStageItem, since both lists are read by position.
    stageWindow->Sprites_Node = {"UIResource/stage_node_cleared", "UIResource/stage_node_current",
                                 "UIResource/stage_node_locked", "UIResource/stage_node_boss"};
    GameObject* info = Frame("StageInfo", window, {0, 0.5f}, {20, 0}, {600, 640});
    stageWindow->TMP_WorldName = TextAt("TMP_WorldName", info, {0.5f, 1}, {0, -20}, {560, 36}, 26);
    stageWindow->TMP_StageName = TextAt("TMP_StageName", info, {0.5f, 1}, {0, -64}, {560, 40}, 32);
    stageWindow->TMP_Rareness = TextAt("TMP_Rareness", info, {0.5f, 1}, {0, -108}, {560, 28}, 20);
    stageWindow->Image_Affiliation = Picture(Placed("Image_Affiliation", info, {0, 1}, {20, -20}, {40, 40}), {});
    stageWindow->Image_Node = Picture(Placed("Image_Node", info, {0.5f, 0}, {0, 60}, {96, 96}), {});
    stageWindow->Image_Box = Picture(Placed("Image_Box", info, {1, 0}, {-30, 60}, {64, 64}), "UIResource/stage_box_reward");
    stageWindow->Character = Figure("Character", info, {0.5f, 0.5f}, {0, 20}, {220, 260});
    stageWindow->TMP_Level = TextAt("TMP_Level", info, {0.5f, 0}, {-120, 170}, {120, 28}, 20);
    stageWindow->TMP_Name = TextAt("TMP_Name", info, {0.5f, 0}, {60, 170}, {240, 28}, 20);
    BuildAutoNextPlaySwitch(info);
    stageWindow->ReadyBattle = BuildReadyPanel(window);
    // BuildReadyPanel returns just the main component, but it put the recommended mode on the same
    // object, so it is fetched from there.
    stageWindow->ReadyBattleRecommendMode =
        stageWindow->ReadyBattle->GameObject().GetComponent<UICommonSDReadyBattle_RecommendMode>();
    GameObject* close = Placed("Button_Close", window, {1, 1}, {-8, -8}, {48, 48});
    ButtonFace(close, Theme::Slate);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    // The engine button and UIWindowBackButton go on one object with no field set between them.
    // The button is added first, so it already exists when the other component arrives.
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

// A small dialog in the middle of a shade that takes touches. UIStageOpen sits on the root while
// its fields point into the framed window; the name is left without text here, and just the
// closing button gets its words.
void BuildStageOpen(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {720, 400});
    auto* open = root.AddComponent<UIStageOpen>();
    open->Window = window;
    open->Backgroud = Picture(Placed("Backgroud", window, {0.5f, 1}, {0, -10}, {700, 240}), {});
    open->Icon = Picture(Placed("Icon", window, {0, 1}, {20, -20}, {64, 64}), {});
    open->Name = TextAt("Name", window, {0.5f, 0}, {0, 100}, {680, 40}, 26);
    GameObject* close = Placed("Button_Close", window, {0.5f, 0}, {0, 20}, {200, 56});
    ButtonFace(close, Theme::PrimaryButton);
    Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_ok"));
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

// Quick battle picker --------------------------------------------------------------------------

constexpr const char* FastMissionItemTemplate = "UI/CommonUI/UIFastMission_List_Item";

void BuildFastMissionItem(GameObject& root)
{
    // Placed by the list from the content's upper left corner.
    RectTransform& rect = RectTransform::Of(root);
    // The anchors fix the corner from which the list measures, and the pivot is left as it is.
    // Stretching anchors would make the size below relative to the content instead of a plain 380
    // by 90.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta({380, 90});
    // The row's root carries both the face and the button, so a touch anywhere on the row counts
    // and not just one on the check box.
    ButtonFace(&root, Theme::Slate);
    auto* item = root.AddComponent<UIFastMission_List_Item>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->Portrait = Picture(Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {70, 70}), "Sprites/character_silhouette");
    item->StageName = TextAt("StageName", &root, {0, 1}, {90, -8}, {220, 30}, 20, TextAnchor::MiddleLeft);
    item->Difficulty = TextAt("Difficulty", &root, {0, 0}, {90, 10}, {160, 28}, 18, TextAnchor::MiddleLeft);
    // Three entries from easy to hard, picked by position, so a difficulty's place in this list
    // decides its colour.
    item->DifficultyColor = {Theme::DifficultyEasy, Theme::GoldLight, Theme::DifficultyHard};
    // The stamina the stage takes, after the stamina icon.
    Picture(Placed("StaminaIcon", &root, {1, 0}, {-108, 13}, {22, 22}), "Sprites/icon_stamina");
    item->ActivePoint = TextAt("ActivePoint", &root, {1, 0}, {-60, 10}, {46, 28}, 18, TextAnchor::MiddleLeft);
    // The box is a mere picture without a button of its own. Check refers to the mark inside it,
    // so the empty box stays visible when the mark is off.
    GameObject* box = Placed("CheckBox", &root, {1, 0.5f}, {-12, 10}, {36, 36});
    ButtonFace(box, Theme::Panel, false);
    GameObject* check = Placed("Check", box, {0.5f, 0.5f}, {0, 0}, {26, 26});
    Fill(check, Theme::PrimaryButton);
    check->SetActive(false);
    item->Check = check;
}

// Puts the stage list on the left and the shared ready panel on the right. The list component ties
// them together: it receives the content, the tick-all toggle, the count and the panel.
void BuildFastMission(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02");
    GameObject* left = Frame("ListPanel", &root, {0, 0.5f}, {20, 0}, {430, 640});
    TextAt("Title", left, {0.5f, 1}, {0, -8}, {400, 40}, 26)->SetText(Text("ui_fast_mission"));
    GameObject* view = Placed("List", left, {0, 1}, {10, -100}, {410, 480});
    // The returned content rectangle belongs to a child of `view`. It is kept here because the
    // list component that needs it is added to the view much later.
    RectTransform& contentRect = StageVerticalView(view);
    // The tick-all toggle, the count and the order button above the list.
    GameObject* all = Placed("Toggle_All", left, {0, 1}, {10, -54}, {40, 40});
    ButtonFace(all, Theme::Panel);
    auto* allCheck = Fill(Placed("Check", all, {0.5f, 0.5f}, {0, 0}, {28, 28}), Theme::PrimaryButton);
    auto* toggle = all->AddComponent<engine::ui::Toggle>();
    toggle->SetCheckGraphic(allCheck);
    // Called after the check graphic is set, so the toggle already knows the mark that goes with
    // its state. Listeners are not told, since this is the starting state and not a choice by the
    // player.
    toggle->SetIsOnWithoutNotify(false);
    auto* count = TextAt("TMP_Count", left, {0, 1}, {60, -54}, {160, 40}, 20, TextAnchor::MiddleLeft);
    auto* order = ButtonAt<UIFastMission_Button_DifficultyOrder>("Button_Order", left, {1, 1}, {-10, -54}, {170, 40},
                                                                 Theme::Panel, "");
    // ButtonAt returns just the component, so the label it made with an empty string is looked up
    // among the children. It is the sole text in this button, which is why the first one found is
    // the right one.
    order->SortText = order->GameObject().GetComponentInChildren<engine::ui::Text>();
    GameObject* arrow = Placed("Arrow", &order->GameObject(), {1, 0.5f}, {-6, 0}, {20, 20});
    Fill(arrow, Theme::PrimaryButton);
    order->Arrow = arrow;
    auto* ready = BuildReadyPanel(&root);
    // BuildReadyPanel leaves the sweep area active; this screen turns it off for its own panel,
    // and other panels are not affected.
    ready->Sweep->SetActive(false);
    // The list is added last, once the panel and the toggle it uses exist.
    auto* list = view->AddComponent<UIFastMission_List>();
    list->ContentWindow = &contentRect;
    list->SlotObject = FastMissionItemTemplate;
    // Five rows of height 90 take 450 of the view's 480, so five whole rows fit and a sixth does
    // not.
    list->ScrollableMaxItemCount = 5;
    list->Toggle_All = toggle;
    list->TMP_Count = count;
    list->ReadyBattle = ready;
    kit::BackButton(root);
}


// Result screens --------------------------------------------------------------------------

constexpr const char* GachaDirectionTemplate = "UI/CommonUI/UICommonGachaCharacterProduction";
/// A bar of `size`: a dark track and a gold fill sized by the bar's value.
UIProgressBarBase* Bar(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* bar = Placed(name, parent, anchor, position, size);
    Fill(bar, Theme::ExpTrack);
    // The fill is a child of the track, so it is drawn over it. It also serves as the scrollbar's
    // handle, and this is how a value becomes a visible length.
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PrimaryButton);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    // The scrollbar is used for display, so it must not be draggable; otherwise a touch could
    // change the shown progress.
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    // Added after the scrollbar on the same object, so the scrollbar is already there and set to
    // zero when the progress component is attached.
    return bar->AddComponent<UIProgressBarBase>();
}

/// The large "VICTORY" or "DEFEAT" over the result.
GameObject* ResultTitle(const char* name, GameObject* root, const char* key, engine::Color color)
{
    // The box is returned and not the text, so a screen switches the title as a whole and has no
    // need to touch its wording.
    GameObject* title = Placed(name, root, {0.5f, 1}, {0, -24}, {600, 90});
    engine::ui::Text* text = Label(title, "Text", 64, TextAnchor::MiddleCenter);
    text->SetText(Text(key));
    text->SetColor(color);
    return title;
}

/// The game event icons along the upper right corner, one per icon index, each the icon
/// bundle's picture of its event (an index no event uses keeps a plain, never lit square).
std::vector<engine::Ref<GameObject>> EventIconRow(GameObject* root)
{
    std::vector<engine::Ref<GameObject>> icons;
    for (size_t i = 0; i < battle_result::EventIconNames.size(); ++i)
    {
        // The row runs leftwards from the corner: icon 0 is at x = -20, icon 1 at -72 and icon 2
        // at -124. A step of 52 with icons 44 wide leaves a gap of 8.
        GameObject* icon = Placed(("EventIcon_" + std::to_string(i)).c_str(), root, {1, 1},
                                  {-20.0f - 52.0f * static_cast<float>(i), -20}, {44, 44});
        // The slate square stays when the pack lacks the picture, rather than a white box.
        engine::ui::Image* image = Fill(icon, Theme::Slate);
        const std::string_view name = battle_result::EventIconNames[i];
        // An empty name skips the lookup. The colour turns white only once the picture has really
        // been applied: the image's colour tints its picture, so the slate of the fallback square
        // would darken it.
        if (!name.empty() && ui_sprite::Apply(*image, ResourceLoad::GetIcon(name)))
            image->SetColor(engine::Color::White());
        icon->SetActive(false);
        // Unnamed and missing pictures are added as well, so a place in the list equals the icon
        // index. Leaving them out would shift every later icon to the wrong event.
        icons.emplace_back(icon);
    }
    return icons;
}

/// The row of four heroine results.
UICommonBattleResultCharacterInfos* CharacterRow(GameObject* parent, Vector2 position)
{
    GameObject* rowObject = Placed("BattleResultCharacterInfos", parent, {0.5f, 0.5f}, position, {880, 300});
    auto* row = rowObject->AddComponent<UICommonBattleResultCharacterInfos>();
    // The number of slots comes from the component's own container, but the layout is meant for
    // four: x is 10, 230, 450 and 670, and the last slot ends at 870 of the row's 880.
    for (size_t i = 0; i < row->CharacterInfos.size(); ++i)
    {
        GameObject* slotObject = Placed(("CharacterInfo" + std::to_string(i)).c_str(), rowObject, {0, 0.5f},
                                        {10.0f + 220.0f * static_cast<float>(i), 0}, {200, 290});
        Fill(slotObject, Theme::Slate);
        auto* slot = slotObject->AddComponent<UICommonBattleResultCharacterInfo>();
        row->CharacterInfos[i] = slot;
        // The slot is told its own place in the row, so it can find its heroine's result without
        // asking the row.
        slot->Index = static_cast<int32_t>(i);
        slot->CharacterImage = Figure("CharacterImage", slotObject, {0.5f, 1}, {0, -10}, {180, 190});
        slot->Level = TextAt("Level", slotObject, {0, 0}, {8, 44}, {90, 28}, 20, TextAnchor::MiddleLeft);
        slot->ExpInfo = TextAt("ExpInfo", slotObject, {1, 0}, {-8, 44}, {100, 28}, 20, TextAnchor::MiddleRight);
        slot->ExpBar = Bar("ExpBar", slotObject, {0.5f, 0}, {0, 16}, {180, 14});
        // The heroine is speaking her line: the speaker mark.
        GameObject* megaphone = Placed("Megaphone", slotObject, {1, 1}, {-6, -6}, {36, 36});
        Picture(megaphone, "Sprites/ui_option_sound");
        slot->Megaphone = megaphone;
        GameObject* fx1 = Placed("LevelUpFx1", slotObject, {0.5f, 0}, {0, 76}, {140, 30});
        // The alpha is given on the scale from 0 to 1, so 200 out of 255 becomes about 0.78 and
        // the slot shows faintly through the banner.
        Fill(fx1, Theme::WithAlpha(Theme::GoldLight, 200 / 255.0f));
        Label(fx1, "Text", 20, TextAnchor::MiddleCenter)->SetText("LEVEL UP");
        slot->LevelUpFx1 = fx1;
        // Covers the whole slot and is made last, so the faint flash lies over the figure, the
        // figures below it and the banner.
        GameObject* fx2 = Stretched("LevelUpFx2", slotObject);
        Fill(fx2, Theme::WithAlpha(Theme::LevelUpFlash, 0.15f));
        slot->LevelUpFx2 = fx2;
    }
    return row;
}

/// The reward cells of a result page, hidden until a reward fills them.
GameObject* RewardCells(GameObject* parent, Vector2 position)
{
    GameObject* rewards = Placed("RewardContent", parent, {0.5f, 0.5f}, position, {860, 130});
    // Seven cells with a step of 122 start at x = 10; the last begins at 742 and ends at 852 of
    // the holder's 860. An eighth would stick out. Just the holder is returned, so the cells are
    // reached as its children, in this order.
    for (int i = 0; i < 7; ++i)
    {
        GameObject* cell = Placed(("Reward_" + std::to_string(i)).c_str(), rewards, {0, 0.5f},
                                  {10.0f + 122.0f * static_cast<float>(i), 0}, {110, 110});
        if (GameObject* slot = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", cell))
            RectTransform::Of(*slot).SetSizeDelta({110, 110});
        // The cell is hidden and not the slot inside it, so showing a reward means switching on
        // the cell. This also works where the slot could not be made.
        cell->SetActive(false);
    }
    return rewards;
}

/// A button carrying component `B` with a label from the text tables.
template <class B> B* ResultButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                   const char* key, engine::Color color = Theme::Slate)
{
    // The size is fixed at 200 by 64, so buttons placed 220 apart, as in the result screens, stand
    // 20 from each other.
    return ButtonAt<B>(name, parent, anchor, position, {200, 64}, color, Text(key));
}

// Builds the victory screen as two pages, plus the parts that belong to neither: the title, the
// stage name, the event icons, the statistics button and the lower right button groups. Those are
// children of the root, so switching a page leaves them alone.
void BuildResultSuccess(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.7f), true);
    auto* screen = root.AddComponent<UIBattleResultSuccess>();
    screen->GachaDirectionObject = GachaDirectionTemplate;
    screen->WinText = ResultTitle("WinText", &root, "ui_result_victory", Theme::GoldLight);
    screen->StageName = TextAt("StageName", &root, {0.5f, 1}, {0, -108}, {600, 36}, 26);
    screen->EventIcons = EventIconRow(&root);

    // First page: the heroines, the account line and the play time.
    GameObject* window0 = Frame("Window0", &root, {0.5f, 0.5f}, {0, -20}, {940, 460})->Parent();
    // This is the frame's outer object, so hiding the page hides its trim too. The page's parts
    // are added to it after the inner panel and are therefore drawn over that panel.
    screen->Window0 = window0;
    screen->BattleResultCharacterInfos = CharacterRow(window0, {0, 60});
    GameObject* account = Placed("UserInfo", window0, {0, 0}, {20, 20}, {560, 110});
    auto* user = account->AddComponent<UIBattleResultUserInfo>();
    GameObject* portrait = Placed("UserImage", account, {0, 0.5f}, {0, 0}, {96, 96});
    user->UserImage = Picture(portrait, "Sprites/character_silhouette");
    user->UserLevel = TextAt("UserLevel", account, {0, 1}, {110, -4}, {80, 32}, 24, TextAnchor::MiddleLeft);
    user->AddedExp = TextAt("AddedExp", account, {0, 1}, {200, -4}, {160, 32}, 22, TextAnchor::MiddleLeft);
    user->ExpBar = Bar("ExpBar", account, {0, 0.5f}, {110, 0}, {300, 14});
    // GoldWindow and AddGoldWindow share one spot: the first shows an amount alone, the second an
    // amount with the added gold beside it. UIBattleResultUserInfo gets both boxes and both amount
    // texts, so it must write to the text of the box it shows.
    GameObject* gold = Placed("GoldWindow", account, {0, 0}, {110, 4}, {300, 32});
    user->GoldWindow = gold;
    user->Gold1 = TextAt("Gold1", gold, {0, 0.5f}, {0, 0}, {300, 32}, 22, TextAnchor::MiddleLeft);
    GameObject* addGold = Placed("AddGoldWindow", account, {0, 0}, {110, 4}, {400, 32});
    user->AddGoldWindow = addGold;
    user->Gold2 = TextAt("Gold2", addGold, {0, 0.5f}, {0, 0}, {150, 32}, 22, TextAnchor::MiddleLeft);
    user->AddedGold = TextAt("AddedGold", addGold, {0, 0.5f}, {150, 0}, {150, 32}, 22, TextAnchor::MiddleLeft);
    // The figures run from left to right without gaps: minutes from 0 to 60, the colon to 80,
    // seconds to 140, the dot to 160 and the last figures to 200. With a box for each, a changing
    // digit does not push its neighbours. The title hangs to the left of the box.
    GameObject* time = Placed("PlayTime", window0, {1, 0}, {-240, 80}, {220, 40});
    auto* playTime = time->AddComponent<UIBattleResultPlayTime>();
    TextAt("Title", time, {0, 0.5f}, {-140, 0}, {130, 40}, 20, TextAnchor::MiddleRight)
        ->SetText(Text("ui_result_playtime"));
    playTime->Time_Min = TextAt("Time_Min", time, {0, 0.5f}, {0, 0}, {60, 40}, 26);
    TextAt("Colon", time, {0, 0.5f}, {60, 0}, {20, 40}, 26)->SetText(":");
    playTime->Time_Second = TextAt("Time_Second", time, {0, 0.5f}, {80, 0}, {60, 40}, 26);
    TextAt("Dot", time, {0, 0.5f}, {140, 0}, {20, 40}, 26)->SetText(".");
    playTime->Time_MSecond = TextAt("Time_MSecond", time, {0, 0.5f}, {160, 0}, {40, 40}, 26);
    ResultButton<UIBattle_Button_Next>("UIBattle_Button_Next", window0, {1, 0}, {-20, 16}, "ui_result_next",
                                       Theme::PrimaryButton);

    // Second page: the rewards.
    GameObject* window1 = Frame("Window1", &root, {0.5f, 0.5f}, {0, 30}, {940, 360})->Parent();
    screen->Window1 = window1;
    TextAt("RewardTitle", window1, {0.5f, 1}, {0, -16}, {600, 36}, 26)->SetText(Text("ui_first_clear_reward"));
    screen->RewardContent = RewardCells(window1, {0, 0});
    GameObject* notice = Placed("RewardNoticeText", window1, {0.5f, 0}, {0, 20}, {860, 30});
    screen->RewardNoticeText = notice;
    Label(notice, "Text", 18, TextAnchor::MiddleCenter);
    screen->ContentsOpenInfo = TextAt("ContentsOpenInfo", window1, {0.5f, 0}, {0, 56}, {860, 30}, 22);

    screen->AutoNextPlayNotice = AutoNextPlay::BuildNotice(&root);

    auto* statistics = ResultButton<UIBattleStistics_Button>("StatisticsButton", &root, {0, 0}, {20, 20}, "ui_result_statistics");
    // The screen keeps the button's object and not its component, since all it needs to do is show
    // or hide it. RestartButton and NextStageButton are kept the same way.
    screen->StatisticsButton = &statistics->GameObject();

    // The button groups of the second page's lower right corner.
    GameObject* bottom = Placed("BottomRightButtons", &root, {1, 0}, {-20, 20}, {660, 70});
    screen->BottomRightButtons = bottom;
    // Each group fills the same corner and starts hidden, so the screen can show the set that fits
    // the battle. Two groups at once would lie on top of each other.
    const auto group = [bottom](const char* name) {
        GameObject* g = Stretched(name, bottom);
        g->SetActive(false);
        return g;
    };
    GameObject* normal = group("NormalBottomButtons");
    screen->NormalBottomButtons = normal;
    ResultButton<UIBattle_Button_GotoLobby>("UIBattle_Button_GotoLobby", normal, {1, 0}, {0, 0}, "ui_result_lobby");
    // Three buttons of width 200 at 0, -220 and -440 take 640 of the group's 660. RestartButton
    // names this one's object, so it can be hidden without moving the other two.
    screen->RestartButton = &ResultButton<UIBattle_Button_Restart>("UIBattle_Button_Restart", normal, {1, 0},
                                                                   {-220, 0}, "ui_result_restart")
                                 ->GameObject();
    GameObject* nextStage = &ResultButton<UIBattle_Button_NextStage>("UIBattle_Button_NextStage", normal, {1, 0},
                                                                     {-440, 0}, "ui_result_nextstage", Theme::PrimaryButton)
                                 ->GameObject();
    screen->NextStageButton = nextStage;
    // A child of the next-stage button that hangs above it, so the name disappears together with
    // the button.
    screen->NextStageName = TextAt("NextStageName", nextStage, {0.5f, 1}, {0, 26}, {200, 24}, 16);
    // Only the third tutorial battle shows the victory screen; its button ends that battle
    // (the closing movie, then the lobby), since the tutorial scene has no plain way out.
    GameObject* tutorial = group("TutorialBottomButtons");
    screen->TutorialBottomButtons = tutorial;
    ResultButton<UIBattle_Button_TutorialEnd>("UIBattle_Button_TutorialEnd", tutorial, {1, 0}, {0, 0},
                                              "ui_result_next", Theme::PrimaryButton);
    // Holds the same kind of button as the group before it, but as a separate object with its own
    // field, so the screen can switch the two independently.
    GameObject* tutorial2 = group("Tutorial2BottomButtons");
    screen->Tutorial2BottomButtons = tutorial2;
    ResultButton<UIBattle_Button_TutorialEnd>("UIBattle_Button_TutorialEnd", tutorial2, {1, 0}, {0, 0},
                                              "ui_result_next", Theme::PrimaryButton);
    GameObject* contents = group("ContentsOpenButtons");
    screen->ContentsOpenButtons = contents;
    ResultButton<UIBattle_Button_TutorialPlay>("UIBattle_Button_TutorialPlay", contents, {1, 0}, {0, 0},
                                               "ui_result_contents_play", Theme::PrimaryButton);
    ResultButton<UIBattle_Button_GotoLobby>("UIBattle_Button_GotoLobby", contents, {1, 0}, {-220, 0},
                                            "ui_result_lobby");
    // After a sweep the sole choice in this group is to close the screen; it has no restart or
    // next-stage button.
    GameObject* sweep = group("SweepButtons");
    screen->SweepButtons = sweep;
    ResultButton<UIBattle_Button_Close>("UIBattle_Button_Close", sweep, {1, 0}, {0, 0}, "ui_result_close");
}

// Builds the defeat screen with a single page: the heroines, the lobby and restart buttons and the
// free stamina offer all lie in one window. The title and the event icons stay on the root,
// outside it.
void BuildResultFailure(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.7f), true);
    auto* screen = root.AddComponent<UIBattleResultFailure>();
    screen->LoseText = ResultTitle("LoseText", &root, "ui_result_defeat", Theme::Defeat);
    screen->EventIcons = EventIconRow(&root);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, -30}, {940, 520})->Parent();
    screen->Window = window;
    screen->StageName = TextAt("StageName", window, {0.5f, 1}, {0, -16}, {600, 36}, 26);
    screen->BattleResultCharacterInfos = CharacterRow(window, {0, 40});
    ResultButton<UIBattle_Button_GotoLobby>("UIBattle_Button_GotoLobby", window, {1, 0}, {-20, 16},
                                            "ui_result_lobby");
    screen->RestartButton =
        &ResultButton<UIBattle_Button_Restart>("UIBattle_Button_Restart", window, {1, 0}, {-240, 16},
                                               "ui_result_restart", Theme::PrimaryButton)
             ->GameObject();

    // The free stamina of a rewarded video, for the next try.
    GameObject* free = Placed("UIBattleResultFreePotion", window, {0, 0}, {20, 16}, {240, 64});
    ButtonFace(free, Theme::Slate);
    // The engine button is added before UIBattleResultFreePotion, which shares its object and is
    // given no reference to it.
    free->AddComponent<engine::ui::Button>();
    auto* potion = free->AddComponent<UIBattleResultFreePotion>();
    GameObject* icon = Placed("PotionIcon", free, {0, 0.5f}, {8, 0}, {48, 48});
    Picture(icon, "Sprites/icon_stamina");
    potion->PotionIcon = icon;
    potion->PotionCount = TextAt("PotionCount", free, {0, 0.5f}, {64, 0}, {160, 48}, 24, TextAnchor::MiddleLeft);
    // The waiting time starts at the same offset as the count, so the two stand in for each other
    // beside the icon. The box and its text are kept separately: one to switch, the other to write
    // to.
    GameObject* time = Placed("RemineTime", free, {0, 0.5f}, {64, 0}, {170, 48});
    potion->RemineTime = time;
    potion->RemineTimeValue = Label(time, "Text", 22, TextAnchor::MiddleLeft);
    // Stretched over the whole offer and made last, so when shown it dims the icon, the count and
    // the time together.
    GameObject* disable = Stretched("Disable", free);
    CoverFace(disable, Theme::Shade(0.5f));
    potion->Disable = disable;
}

/// The eight heroine slots of a maze team, in two rows of four.
std::vector<engine::Ref<UIBattleMazeResultCharacterInfo>> MazeCharacters(GameObject* parent)
{
    std::vector<engine::Ref<UIBattleMazeResultCharacterInfo>> slots;
    for (int i = 0; i < 8; ++i)
    {
        // The column is i modulo 4, giving -330, -110, 110 and 330, evenly spread around the
        // centre. The first four slots take the upper row at 125 and the rest the lower one at
        // -65; slot 5, for example, lands at (-110, -65). Rows 190 apart with slots 180 high leave
        // a gap of 10.
        const float x = -330.0f + 220.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 125.0f : -65.0f;
        GameObject* o = Placed(("Character" + std::to_string(i)).c_str(), parent, {0.5f, 0.5f}, {x, y}, {200, 180});
        Fill(o, Theme::Slate);
        auto* slot = o->AddComponent<UIBattleMazeResultCharacterInfo>();
        slot->SlotNumber = TextAt("SlotNumber", o, {0, 1}, {6, -4}, {40, 30}, 22, TextAnchor::MiddleLeft);
        slot->SDCharacter = Figure("SDCharacter", o, {0.5f, 0.5f}, {0, 10}, {160, 130});
        GameObject* level = Placed("Level", o, {0.5f, 0}, {0, 6}, {180, 28});
        // The word and the number share this box, so a slot without a level to show can hide both
        // with one switch.
        slot->Level = level;
        TextAt("Title", level, {0, 0.5f}, {0, 0}, {60, 28}, 18, TextAnchor::MiddleLeft)->SetText("Lv");
        slot->LevelValue = TextAt("LevelValue", level, {0, 0.5f}, {40, 0}, {120, 28}, 20, TextAnchor::MiddleLeft);
        // Added in counting order, so a slot's place in the list matches its place on screen, row
        // by row.
        slots.emplace_back(slot);
    }
    return slots;
}

// Follows the two-page pattern of BuildResultSuccess with a maze team of eight. Each page carries
// its own button, next on the first and close on the second, so no shared button groups are needed
// in the corner.
void BuildMazeResultSuccess(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.7f), true);
    auto* screen = root.AddComponent<UIBattleMazeResultSuccess>();
    screen->GachaDirectionObject = GachaDirectionTemplate;
    screen->WinText = ResultTitle("WinText", &root, "ui_result_victory", Theme::GoldLight);
    screen->EventIcons = EventIconRow(&root);
    GameObject* window0 = Frame("Window0", &root, {0.5f, 0.5f}, {0, -40}, {940, 540})->Parent();
    screen->Window0 = window0;
    screen->Characters = MazeCharacters(window0);
    // Kept as an object, like CloseButton below, so the screen can show or hide it without knowing
    // its component.
    screen->NextButton = &ResultButton<UIBattleMazeResult_Button_Next>("UIBattleMazeResult_Button_Next", window0,
                                                                       {1, 0}, {-20, 16}, "ui_result_next", Theme::PrimaryButton)
                              ->GameObject();
    GameObject* window1 = Frame("Window1", &root, {0.5f, 0.5f}, {0, 0}, {940, 360})->Parent();
    screen->Window1 = window1;
    TextAt("RewardTitle", window1, {0.5f, 1}, {0, -16}, {600, 36}, 26)->SetText(Text("ui_first_clear_reward"));
    screen->RewardContent = RewardCells(window1, {0, 10});
    screen->CloseButton = &ResultButton<UIBattleMazeResult_Button_Exit>("UIBattleMazeResult_Button_Exit", window1,
                                                                        {1, 0}, {-20, 16}, "ui_result_close")
                               ->GameObject();
}

// The defeat counterpart has one page and one button. That button carries the same exit component
// as the second page of the victory screen, so a change to that component affects both.
void BuildMazeResultFailure(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.7f), true);
    auto* screen = root.AddComponent<UIBattleMazeResultFailure>();
    screen->LoseText = ResultTitle("LoseText", &root, "ui_result_defeat", Theme::Defeat);
    screen->EventIcons = EventIconRow(&root);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, -40}, {940, 540})->Parent();
    screen->Window = window;
    screen->Characters = MazeCharacters(window);
    ResultButton<UIBattleMazeResult_Button_Exit>("UIBattleMazeResult_Button_Exit", window, {1, 0}, {-20, 16},
                                                 "ui_result_close");
}

} // namespace

// Helpers in the unnamed namespace cannot be called from other source files; this function and its
// neighbours below open some of them up. It forwards its arguments unchanged, the alignment
// included.
engine::ui::Text* StageLabel(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             int fontSize, TextAnchor align)
{
    return TextAt(name, parent, anchor, position, size, fontSize, align);
}

// The upright counterpart of HorizontalView, but it turns an existing object into the view instead
// of making one. The view must already have its final size, because the content copies it, and its
// anchors should be a single point: for a stretched view the size delta is not a plain size.
engine::ui::RectTransform& StageVerticalView(GameObject* view)
{
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Pinned at the upper left corner, the content grows downwards as it gets taller, so the first
    // row stays at the top.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(RectTransform::Of(*view).SizeDelta());
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // Only the content's rectangle is returned. The caller adds its slots there and makes it
    // taller to give the view something to scroll.
    return contentRect;
}

// The bar comes back at value zero and closed to dragging, so the caller has to set its progress.
UIProgressBarBase* StageProgressBar(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size)
{
    return Bar(name, parent, anchor, position, size);
}

// Every call builds a new, independent panel under `parent`, at that parent's right edge.
UICommonSDReadyBattle* StageReadyPanel(GameObject* parent)
{
    return BuildReadyPanel(parent);
}

// The row is centred on its parent with `position` as the offset. Its slots hold no heroine data
// yet; the caller fills them through the returned component.
UICommonBattleResultCharacterInfos* StageResultCharacterRow(GameObject* parent, Vector2 position)
{
    return CharacterRow(parent, position);
}

// Nothing is built here: each line only stores a builder under its path, and the builder runs when
// that path is instantiated. The first four calls do the same for related templates. Slot paths
// and window paths go into the one registry, so they must all differ.
void RegisterStageTemplates()
{
    RegisterAutoNextPlayTemplates();
    RegisterSweepTemplates();
    RegisterStatisticsTemplates();
    RegisterStageRewardTemplates();
    engine::Templates::Register(StageItemTemplate, BuildStageItem);
    engine::Templates::Register(EnermySlotTemplate, BuildEnermySlot);
    // One function template serves both reward cells; the component named in the angle brackets is
    // the only difference between the two builders.
    engine::Templates::Register(RewardItemTemplate, BuildRewardCell<UIReadyBattle_List_ItemReward>);
    engine::Templates::Register(TowerRewardItemTemplate, BuildRewardCell<UIReadyBattleTower_List_ItemReward>);
    // A window's path is "UI/" followed by the name its class declares. Taking the name from the
    // class means that a renamed window is registered under its new name without a change here.
    engine::Templates::Register("UI/" + std::string(UIStage_Window::WindowName), BuildStage);
    engine::Templates::Register("UI/" + std::string(UIStage_StageWindow::WindowName), BuildStageReady);
    engine::Templates::Register("UI/" + std::string(UIStageOpen::WindowName), BuildStageOpen);
    engine::Templates::Register(FastMissionItemTemplate, BuildFastMissionItem);
    engine::Templates::Register("UI/" + std::string(UIFastMission_List::WindowName), BuildFastMission);
    engine::Templates::Register("UI/" + std::string(UIBattleResultSuccess::WindowName), BuildResultSuccess);
    engine::Templates::Register("UI/" + std::string(UIBattleResultFailure::WindowName), BuildResultFailure);
    engine::Templates::Register("UI/" + std::string(UIBattleMazeResultSuccess::WindowName), BuildMazeResultSuccess);
    engine::Templates::Register("UI/" + std::string(UIBattleMazeResultFailure::WindowName), BuildMazeResultFailure);
}
