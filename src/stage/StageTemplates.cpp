#include "stage/StageTemplates.h"

#include <string>
#include <utility>

#include "core/Type_Stage.h"
#include "core/game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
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
#include "stage/UIWorld.h"
#include "ui/PopupTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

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

// The look of the stage screens: deep blue-grey panels with warm-gold trim.
constexpr engine::Color PanelColor = engine::Color::FromBytes(34, 42, 60);
constexpr engine::Color TrimColor = engine::Color::FromBytes(214, 168, 74);
constexpr engine::Color SlateColor = engine::Color::FromBytes(70, 82, 106);
constexpr engine::Color GoldColor = engine::Color::FromBytes(196, 150, 60);
constexpr const char* StageItemTemplate = "UI/CommonUI/UIStage_List_Item";
constexpr const char* EnermySlotTemplate = "UI/CommonUI/UIReadyBattle_EnermySlot";
constexpr const char* RewardItemTemplate = "UI/CommonUI/UIReadyBattle_List_ItemReward";
constexpr const char* TowerRewardItemTemplate = "UI/CommonUI/UIReadyBattleTower_List_ItemReward";

std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

template <class B> B* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               engine::Color color, const std::string& label)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    Fill(o, color, true);
    auto* button = o->AddComponent<engine::ui::Button>();
    Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    auto* component = o->AddComponent<B>();
    component->Button = button;
    return component;
}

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
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color(0, 0, 0, 0), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors(contentPivot, contentPivot);
    contentRect.SetPivot(contentPivot);
    contentRect.SetSizeDelta(size);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    return {scroll, content};
}

// Stage slot ---------------------------------------------------------------------------------

void BuildStageItem(GameObject& root)
{
    // The row places its slots from the content's upper left corner by their centres.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({200, 300});
    auto* item = root.AddComponent<UIStage_List_Item>();
    item->Sprites_Node = {"UIResource/stage_node_cleared", "UIResource/stage_node_current",
                          "UIResource/stage_node_locked", "UIResource/stage_node_boss"};
    GameObject* node = Placed("Image_Node", &root, {0.5f, 0}, {0, 10}, {96, 96});
    item->Image_Node = Picture(node, item->Sprites_Node[2]);
    item->SD_LockedMonster = Figure("SD_LockedMonster", &root, {0.5f, 0}, {0, 120}, {140, 140});
    GameObject* character = Placed("CharacterInfo", &root, {0.5f, 0}, {0, 110}, {200, 160});
    item->CharacterInfo = character;
    item->SD_Character = Figure("SD_Character", character, {0, 0}, {10, 30}, {90, 120});
    item->SD_Monster = Figure("SD_Monster", character, {1, 0}, {-10, 30}, {90, 120});
    item->TMP_Level = TextAt("TMP_Level", character, {0, 0}, {10, 0}, {90, 26}, 18);
    item->TMP_Name = TextAt("TMP_Name", character, {0, 1}, {10, 0}, {180, 26}, 18, TextAnchor::MiddleLeft);
    GameObject* clear = Placed("Clear", &root, {0.5f, 0}, {0, 40}, {120, 40});
    Picture(clear, "UIResource/stage_mark_clear");
    item->Clear = clear;
    GameObject* boxUp = Placed("Box_Up", &root, {0.5f, 1}, {0, -10}, {56, 56});
    GameObject* boxDown = Placed("Box_Down", &root, {0.5f, 0}, {60, 70}, {56, 56});
    item->Box_Up = boxUp;
    item->Box_Down = boxDown;
    item->Images_Box = {Picture(boxUp, "UIResource/stage_box_reward"), Picture(boxDown, "UIResource/stage_box_reward")};
    item->TMP_StageName = TextAt("TMP_StageName", &root, {0.5f, 1}, {0, -70}, {200, 30}, 24);
    item->TMP_Rareness = TextAt("TMP_Rareness", &root, {0.5f, 1}, {0, -100}, {200, 24}, 18);
    // The enter button covers the slot.
    GameObject* enter = Stretched("Button_Enter", &root);
    Fill(enter, engine::Color(0, 0, 0, 0), true);
    auto* enterButton = enter->AddComponent<engine::ui::Button>();
    item->Button_Enter = enterButton;
    item->Button = enterButton;
    engine::Ref<UIStage_List_Item> self = item;
    enterButton->OnClick().AddListener([self] {
        if (self)
            self->OnClickEnter();
    });
    GameObject* reward = Placed("Button_FirstRewardDown", &root, {0.5f, 0}, {60, 70}, {56, 56});
    Fill(reward, engine::Color(0, 0, 0, 0), true);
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
    GameObject* picture = Stretched("Image_Backgroud", &root);
    background->Image_Backgroud = Picture(picture, "UIResource/stage_lobby_bg_world_01");
    auto* window = root.AddComponent<UIStage_Window>();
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
    auto* list = view->AddComponent<UIStage_List>();
    list->ContentWindow = &RectTransform::Of(*content);
    list->SlotObject = StageItemTemplate;
    list->ScrollableMaxItemCount = 6;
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
    Fill(tutorialEnter, engine::Color(0, 0, 0, 0), true);
    panel->Button_Enter = tutorialEnter->AddComponent<engine::ui::Button>();
    engine::Ref<UIStage_Tutorial> tutorialSelf = panel;
    panel->Button_Enter->OnClick().AddListener([tutorialSelf] {
        if (tutorialSelf)
            tutorialSelf->OnClickEnter();
    });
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
        RectTransform::Of(*o).SetAnchoredPosition({-20.0f - 190.0f * static_cast<float>(2 - (static_cast<int>(type) - 2)), -20});
        auto* button = o->AddComponent<engine::ui::Button>();
        Fill(o, SlateColor, true);
        GameObject* on = Stretched("On", o);
        Fill(on, GoldColor);
        GameObject* off = Stretched("Off", o);
        Fill(off, SlateColor);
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

    GameObject* back = Placed("Button_Back", &root, {0, 0}, {20, 20}, {120, 56});
    Fill(back, SlateColor, true);
    Label(back, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

// Ready panel --------------------------------------------------------------------------------

/// A cell of the panel's monster or reward row: placed from the row's left edge.
void RowCell(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({96, 96});
}

void BuildEnermySlot(GameObject& root)
{
    RowCell(root);
    root.AddComponent<engine::ui::Button>();
    auto* slot = root.AddComponent<UIReadyBattle_EnermySlot>();
    slot->Button = root.GetComponent<engine::ui::Button>();
    slot->FramSprites = {"UIResource/stage_frame_boss", "UIResource/stage_frame_monster"};
    slot->Portrait = Picture(Placed("Portrait", &root, {0.5f, 0.5f}, {0, 0}, {84, 84}), "Sprites/character_silhouette", true);
    slot->Frame = Picture(Stretched("Frame", &root), slot->FramSprites[1]);
    GameObject* boss = Placed("Boss", &root, {0, 1}, {2, -2}, {40, 22});
    Fill(boss, engine::Color::FromBytes(170, 50, 50));
    Label(boss, "Text", 14, TextAnchor::MiddleCenter)->SetText("BOSS");
    slot->Boss = boss;
    slot->Level = TextAt("Level", &root, {0, 0}, {4, 2}, {60, 22}, 16, TextAnchor::LowerLeft);
    slot->Count = TextAt("Count", &root, {1, 0}, {-4, 2}, {60, 22}, 16, TextAnchor::LowerRight);
}

/// A reward cell: a reward slot inside a cell of component `Cell`.
template <class Cell> void BuildRewardCell(GameObject& root)
{
    RowCell(root);
    auto* item = root.AddComponent<Cell>();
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
    rect->SetHorizontal(false);
    scroll = rect;
    return content;
}

UICommonSDReadyBattle* BuildReadyPanel(GameObject* parent)
{
    GameObject* panel = Frame("ReadyBattle", parent, {1, 0.5f}, {-20, 0}, {620, 640});
    auto* ready = panel->AddComponent<UICommonSDReadyBattle>();
    ready->MonsterSlot = EnermySlotTemplate;
    ready->RewardSlot = RewardItemTemplate;
    ready->TowerRewardSlot = TowerRewardItemTemplate;
    // A stage whose picture the pack lacks keeps this one.
    ready->Image_Background =
        Picture(Placed("Image_Background", panel, {0.5f, 1}, {0, -10}, {600, 120}), "UIResource/stage_lobby_bg_world_01");
    ready->TeamName = TextAt("TeamName", panel, {0, 1}, {20, -140}, {300, 30}, 22, TextAnchor::MiddleLeft);
    ready->PoundationIcon = Picture(Placed("PoundationIcon", panel, {1, 1}, {-120, -140}, {36, 36}), {});
    ready->PoundationLevel = TextAt("PoundationLevel", panel, {1, 1}, {-20, -140}, {90, 30}, 20, TextAnchor::MiddleRight);
    // Four heroines of the team.
    for (size_t i = 0; i < ready->Infos.size(); ++i)
    {
        GameObject* info = Placed(("Info" + std::to_string(i)).c_str(), panel, {0, 1},
                                  {20.0f + 148.0f * static_cast<float>(i), -180}, {136, 150});
        GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", info);
        auto* characterInfo = info->AddComponent<UIPhantomTower_CharacterInfo>();
        if (card != nullptr)
            characterInfo->Slot = card->GetComponent<UICommonCharacterSlot>();
        ready->Infos[i] = characterInfo;
    }
    GameObject* attack = Placed("AttackInfo", panel, {0, 1}, {20, -345}, {580, 40});
    ready->AttackInfo = attack;
    ready->TeamPower = TextAt("TeamPower", attack, {0, 0.5f}, {0, 0}, {180, 36}, 22, TextAnchor::MiddleLeft);
    ready->EnermyPower = TextAt("EnermyPower", attack, {1, 0.5f}, {0, 0}, {180, 36}, 22, TextAnchor::MiddleRight);
    GameObject* first = Placed("FirstAttack", attack, {0.5f, 0.5f}, {0, 0}, {150, 36});
    Fill(first, GoldColor);
    Label(first, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_first_attack"));
    GameObject* second = Placed("SecondAttack", attack, {0.5f, 0.5f}, {0, 0}, {150, 36});
    Fill(second, engine::Color::FromBytes(150, 60, 60));
    Label(second, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_second_attack"));
    ready->FirstAttack = first;
    ready->SecondAttack = second;
    ready->MonsterList = RowView("MonsterList", panel, {20, -395}, ready->MonsterScroll);
    ready->RewardList = RowView("RewardList", panel, {20, -500}, ready->RewardScroll);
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
    GameObject* sweep = Placed("Sweep", panel, {0, 0}, {20, 10}, {200, 60});
    sweep->SetActive(false);
    ready->Sweep = sweep;

    // The start button with its cost.
    auto* start = ButtonAt<UICommonSDReadyBattle_Start_Button>("ButtonStartBattle", panel, {1, 0}, {-20, 14},
                                                                {240, 64}, GoldColor, Text("ui_stage_start"));
    ready->ButtonStartBattle = start->Button;
    ready->StartButton = start;
    GameObject* normal = Placed("NormalButton", &start->GameObject(), {1, 0}, {-6, 2}, {70, 24});
    start->NormalButton = normal;
    start->Normal_DefaultCost = Label(normal, "Text", 18, TextAnchor::MiddleRight);
    GameObject* event = Placed("EventButton", &start->GameObject(), {1, 0}, {-6, 2}, {120, 24});
    start->EventButton = event;
    start->Event_DefaultCost = TextAt("Event_DefaultCost", event, {0, 0.5f}, {0, 0}, {56, 24}, 18, TextAnchor::MiddleLeft);
    start->Event_EventCost = TextAt("Event_EventCost", event, {1, 0.5f}, {0, 0}, {56, 24}, 18, TextAnchor::MiddleRight);
    event->SetActive(false);
    GameObject* free = Placed("Free", &start->GameObject(), {0, 1}, {0, 20}, {100, 24});
    Fill(free, engine::Color::FromBytes(70, 150, 90));
    Label(free, "Text", 16, TextAnchor::MiddleCenter)->SetText(Text("ui_free_play"));
    free->SetActive(false);
    ready->Free = free;
    // A hidden cover over the start button that takes its touches.
    const auto startCover = [panel](const char* name) {
        GameObject* cover = Placed(name, panel, {1, 0}, {-20, 14}, {240, 64});
        Fill(cover, engine::Color(0, 0, 0, 0.6f), true);
        cover->SetActive(false);
        return cover;
    };
    ready->Dim = startCover("Dim");

    // The recommended-heroine companion: her portrait, a selection hand over each team slot,
    // and a cover over the start button; all hidden until a stage asks for her.
    auto* recommend = panel->AddComponent<UICommonSDReadyBattle_RecommendMode>();
    GameObject* recommended = Placed("RecommendCharacter", panel, {1, 1}, {-20, -180}, {96, 96});
    if (GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", recommended))
        recommend->RecommendCharacterSlot = card->GetComponent<UICommonCharacterSlot>();
    recommended->SetActive(false);
    recommend->RecommendCharacter = recommended;
    GameObject* fingers = Placed("Fingers", panel, {0, 1}, {0, 0}, {10, 10});
    for (int32_t i = 0; i < static_cast<int32_t>(ready->Infos.size()); ++i)
        ButtonAt<UICommonSDReadyBattle_RecommendMode_Button_Selection>(
            ("Button_Selection" + std::to_string(i)).c_str(), fingers, {0, 1},
            {20.0f + 148.0f * static_cast<float>(i), -170}, {136, 40}, engine::Color(0, 0, 0, 0.35f), "v")
            ->Index = i;
    fingers->SetActive(false);
    recommend->Fingers = fingers;
    recommend->StartButtonDim = startCover("StartButtonDim");

    ButtonAt<UICommonSDReadyBattle_PreTeam_Button>("Button_PreTeam", panel, {0, 1}, {340, -140}, {48, 36}, SlateColor, "<");
    ButtonAt<UICommonSDReadyBattle_NextTeam_Button>("Button_NextTeam", panel, {0, 1}, {396, -140}, {48, 36}, SlateColor, ">");
    ButtonAt<UICommonSDReayBattle_TeamForm>("Button_TeamForm", panel, {0, 0}, {20, 14}, {160, 56}, SlateColor,
                                            Text("ui_team_edit"));
    return ready;
}

// Stage window -------------------------------------------------------------------------------

void BuildStageReady(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, engine::Color(0, 0, 0, 0.55f), true);
    GameObject* window = Stretched("Window", &root);
    auto* stageWindow = root.AddComponent<UIStage_StageWindow>();
    stageWindow->Window = window;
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
    stageWindow->ReadyBattleRecommendMode =
        stageWindow->ReadyBattle->GameObject().GetComponent<UICommonSDReadyBattle_RecommendMode>();
    GameObject* close = Placed("Button_Close", window, {1, 1}, {-8, -8}, {48, 48});
    Fill(close, SlateColor, true);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

void BuildStageOpen(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, engine::Color(0, 0, 0, 0.55f), true);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {720, 400});
    auto* open = root.AddComponent<UIStageOpen>();
    open->Window = window;
    open->Backgroud = Picture(Placed("Backgroud", window, {0.5f, 1}, {0, -10}, {700, 240}), {});
    open->Icon = Picture(Placed("Icon", window, {0, 1}, {20, -20}, {64, 64}), {});
    open->Name = TextAt("Name", window, {0.5f, 0}, {0, 100}, {680, 40}, 26);
    GameObject* close = Placed("Button_Close", window, {0.5f, 0}, {0, 20}, {200, 56});
    Fill(close, GoldColor, true);
    Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText("OK");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

// World map stand-in -------------------------------------------------------------------------

void BuildWorld(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02");
    auto* world = root.AddComponent<UIWorld>();
    engine::Ref<UIWorld> self = world;
    const auto site = [&](const std::string& name, int32_t worldID, Vector2 position, const std::string& label) {
        GameObject* o = Placed(name.c_str(), &root, {0.5f, 0.5f}, position, {220, 72});
        Fill(o, TrimColor, true);
        GameObject* body = Placed("Body", o, {0.5f, 0.5f}, {0, 0}, {214, 66});
        Fill(body, PanelColor);
        Label(o, "Text", 24, TextAnchor::MiddleCenter)->SetText(label);
        o->AddComponent<engine::ui::Button>()->OnClick().AddListener([self, worldID] {
            if (self)
                self->OnClickWorld(worldID);
        });
    };
    for (int32_t id = 1; id <= 3; ++id)
        site("World_" + std::to_string(id), id, {-300.0f + 300.0f * static_cast<float>(id - 1), 60},
             "STAGE" + std::to_string(id));
    site("World_100", UIStage_List::EventWorldID, {0, -140}, Text("local_name_event_world"));
    GameObject* back = Placed("Button_Back", &root, {0, 0}, {20, 20}, {120, 56});
    Fill(back, SlateColor, true);
    Label(back, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

} // namespace

void RegisterStageTemplates()
{
    RegisterAutoNextPlayTemplates();
    engine::Templates::Register(StageItemTemplate, BuildStageItem);
    engine::Templates::Register(EnermySlotTemplate, BuildEnermySlot);
    engine::Templates::Register(RewardItemTemplate, BuildRewardCell<UIReadyBattle_List_ItemReward>);
    engine::Templates::Register(TowerRewardItemTemplate, BuildRewardCell<UIReadyBattleTower_List_ItemReward>);
    engine::Templates::Register("UI/" + std::string(UIStage_Window::WindowName), BuildStage);
    engine::Templates::Register("UI/" + std::string(UIStage_StageWindow::WindowName), BuildStageReady);
    engine::Templates::Register("UI/" + std::string(UIStageOpen::WindowName), BuildStageOpen);
    engine::Templates::Register("UI/" + std::string(UIWorld::WindowName), BuildWorld);
}
