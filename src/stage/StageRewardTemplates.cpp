// The templates of a stage's popups: the reward popup (the first-clear list and the reward
// window by grade) and the monster information popup.

#include <algorithm>
#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "stage/StageTemplates.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/UISkillCard.h"
#include "stage/UIMonsterInformation.h"
#include "stage/UIStageMonsterWindow.h"
#include "stage/UIStageReward.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr const char* RewardCellTemplate = "UI/CommonUI/UICommonRewardSlot";
// Five cells leave room for the badge or the chance at the right. The last cell starts at 10 + 72
// * 4 = 298 and ends at 362, and the label covers 380 to 490 of the line's 500. A sixth cell would
// end at 434 and run into it.
constexpr int RewardLineCells = 5;

// `Close` is the handler that answers the click, and it needs a `Button` field to take the engine
// button. The default serves the first-reward and the monster information popups; the monster
// window names its own handler.
template <class Close = UIStageReward_Button_Close>
void CloseButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                 const std::string& label, engine::Color color)
{
    GameObject* o = ui_template::Placed(name, parent, anchor, position, size);
    ui_template::ButtonFace(o, color);
    ui_template::Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(label);
    // The right side of an assignment is evaluated first, so the engine button is already on the
    // object when the handler is added.
    o->AddComponent<Close>()->Button = o->AddComponent<engine::ui::Button>();
}

/// A popup over a dimmed screen: its framed window, shown and hidden by the window's clips.
GameObject* PopupWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    ui_template::Fill(&root, Theme::Shade(0.55f), true);
    // The builders below lay out their children by hand for this size of 1000 by 600, so changing
    // it means checking their offsets.
    GameObject* window = ui_template::Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    // This comes after the frame because the clips are given the window object itself, while the
    // dimming fill stays on the root.
    ui_template::ShowHideClips(root, window);
    return window;
}

void BuildStageFirstReward(GameObject& root)
{
    GameObject* window = PopupWindow(root);
    auto* popup = root.AddComponent<UIStageFirstReward>();
    popup->TMP_Title = StageLabel("TMP_Title", window, {0.5f, 1}, {0, -12}, {800, 44}, 30);
    // The first-clear rows, six to a line.
    GameObject* view = ui_template::Placed("ScrollView", window, {0, 1}, {20, -70}, {440, 440});
    // This call must come before the next line, which reads the `ScrollRect` from the view. The
    // returned content is what scrolls, so the grid goes on it and not on the view.
    RectTransform& content = StageVerticalView(view);
    popup->ScrollView = view->GetComponent<engine::ui::ScrollRect>();
    auto* grid = content.GameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({64, 64});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    // Six cells of 64 with five gaps of 10 take 434 of the view's 440. The popup starts to scroll
    // past eighteen rows, which is three full lines of six, so a new column count changes what
    // that limit means on screen.
    grid->SetConstraintCount(6);
    // The popup adds its rows as children of this object, so nothing else should be placed in it.
    popup->Items = &content.GameObject();
    // The reward window beside it: the first clear and the three random grades.
    GameObject* lines = ui_template::Placed("UIStageRewardWindow", window, {1, 1}, {-20, -70}, {500, 440});
    auto* rewards = lines->AddComponent<UIStageRewardWindow>();
    // The index is the grade, with 0 for the first clear, and the array's size sets how many lines
    // are built. Lines step down by 110: index 3 starts at -330 and ends at -430, inside the
    // height of 440, so a fifth would fall outside.
    for (size_t grade = 0; grade < rewards->RewardLines.size(); ++grade)
    {
        GameObject* line = ui_template::Placed(("RewardLine_" + std::to_string(grade)).c_str(), lines, {0, 1},
                                               {0, -110.0f * static_cast<float>(grade)}, {500, 100});
        ui_template::Fill(line, Theme::Slate);
        auto* component = line->AddComponent<UIStageRewardLine>();
        for (int i = 0; i < RewardLineCells; ++i)
        {
            GameObject* cell = ui_template::Placed(("Cell_" + std::to_string(i)).c_str(), line, {0, 0.5f},
                                                   {10.0f + 72.0f * static_cast<float>(i), 0}, {64, 64});
            // If the slot cannot be made, its place stays empty and nothing is added, so `Cells`
            // may hold fewer than five entries and must be walked by its own size.
            if (GameObject* slot = engine::Templates::Instantiate(RewardCellTemplate, cell))
            {
                RectTransform::Of(*slot).SetSizeDelta({64, 64});
                component->Cells.emplace_back(slot->GetComponent<UICommonRewardSlot>());
            }
        }
        if (grade == 0)
        {
            GameObject* acquired = ui_template::Placed("Acquired", line, {1, 0.5f}, {-10, 0}, {110, 40});
            ui_template::Fill(acquired, Theme::PrimaryButton);
            ui_template::Label(acquired, "Text", 18, TextAnchor::MiddleCenter)
                ->SetText(TextManager::Instance().GetText("ui_stage_reward_acquired"));
            // The badge starts hidden, so a stage that has not been cleared needs no further step.
            acquired->SetActive(false);
            component->Acquired = acquired;
        }
        else
            component->Percent = StageLabel("Percent", line, {1, 0.5f}, {-10, 0}, {110, 40}, 24, TextAnchor::MiddleRight);
        rewards->RewardLines[grade] = component;
    }
    // Both buttons get the same handler: confirming and closing do the same thing, and they differ
    // in place, label and tone.
    CloseButton("YesButton", window, {0.5f, 0}, {0, 16}, {220, 56}, TextManager::Instance().GetText("ui_ok"), Theme::PrimaryButton);
    CloseButton("CloseButton", window, {1, 1}, {-8, -8}, {44, 44}, "X", Theme::Slate);
    // One video offer per search building; each stays active so that it wakes and hears the
    // player model, which shows it only once that building's reward is taken and its video
    // reward is not.
    GameObject* offers = ui_template::Placed("FreeButtons", window, {0, 0}, {20, 16}, {360, 56});
    // The index is cast to the building type, so it relies on the values 0 to 3, while the label
    // counts from 1: `Button_Free_0` ends in "1". The last offer ends at 90 * 3 + 84 = 354 of the
    // row's 360, just short of the confirm button in the middle.
    for (int building = 0; building < 4; ++building)
    {
        GameObject* o = ui_template::Placed(("Button_Free_" + std::to_string(building)).c_str(), offers, {0, 0.5f},
                                            {90.0f * static_cast<float>(building), 0}, {84, 56});
        ui_template::ButtonFace(o, Theme::PrimaryButton);
        ui_template::Label(o, "Text", 18, TextAnchor::MiddleCenter)
            ->SetText(TextManager::Instance().GetText("ui_free_play") + " " + std::to_string(building + 1));
        auto* button = o->AddComponent<UIStageReward_Button_Free>();
        button->Button = o->AddComponent<engine::ui::Button>();
        button->Building = static_cast<Type_SearchBuilding>(building);
    }
}

/// A monster cell of the stage monster window: portrait, name, level and its skill button.
UIStageMonsterInfo* MonsterCell(const std::string& name, GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* o = ui_template::Placed(name.c_str(), parent, {0, 1}, position, size);
    ui_template::Fill(o, Theme::Slate);
    auto* cell = o->AddComponent<UIStageMonsterInfo>();
    // The portrait fills the cell's width above its two lines of text.
    const float side = std::min(size.x - 12, size.y - 56);
    // The 56 taken from the height holds the top margin of 6, the text up to 46 above the bottom
    // edge and a gap of 4. The width decides for both sizes in use: a boss cell of 260 by 320 gets
    // a side of 248 (not 264), and a small cell of 150 by 230 gets 138 (not 174).
    cell->MonsterImage = ui_template::Picture(ui_template::Placed("MonsterImage", o, {0.5f, 1}, {0, -6}, {side, side}),
                                              "Sprites/character_silhouette");
    cell->MonsterName = StageLabel("MonsterName", o, {0.5f, 0}, {0, 22}, {size.x - 8, 24}, 18);
    cell->MonsterLevel = StageLabel("MonsterLevel", o, {0.5f, 0}, {0, 2}, {size.x - 8, 20}, 16);
    GameObject* skill = ui_template::Placed("SkillInfoButton", o, {1, 1}, {-4, -4}, {28, 28});
    ui_template::ButtonFace(skill, Theme::PrimaryButton);
    auto* button = skill->AddComponent<UIStageMonster_Button_SkillInfo>();
    button->Button = skill->AddComponent<engine::ui::Button>();
    // The cell keeps the handler and not the engine button, because the handler is what carries
    // the monster's id.
    cell->SkillInfoButton = button;
    return cell;
}

// The window component sits on `Body`, below the root, so it has to be looked up among the root's
// children.
void BuildStageMonsterWindow(GameObject& root)
{
    GameObject* window = PopupWindow(root);
    // The boss on the left, the other monsters in two rows of four beside it.
    GameObject* body = ui_template::Placed("Body", window, {0.5f, 0.5f}, {0, -10}, {940, 500});
    auto* monsters = body->AddComponent<UIStageMonsterWindow>();
    monsters->BossInfo = MonsterCell("BossInfo", body, {0, 0}, {260, 320});
    // The cells are made once, and the list holds them row by row. Index 5 is column 1 of the
    // second row, at 290 + 162 = 452 across and -250 down. The last column ends at 926 of the
    // body's 940 and the second row at 480 of its 500, so there is no space for a ninth cell.
    for (int i = 0; i < 8; ++i)
        monsters->MonsterInfos.emplace_back(MonsterCell("MonsterInfo_" + std::to_string(i), body,
                                                        {290.0f + 162.0f * static_cast<float>(i % 4),
                                                         -250.0f * static_cast<float>(i / 4)},
                                                        {150, 230}));
    CloseButton<UIStageMonster_Button_Close>("CloseButton", window, {1, 1}, {-8, -8}, {44, 44}, "X", Theme::Slate);
}

/// A skill entry: its card (or passive icon) in a window that rises when chosen.
UIMonsterInfomationSkill* SkillEntry(const std::string& name, GameObject* parent, Vector2 position)
{
    GameObject* o = ui_template::Placed(name.c_str(), parent, {0, 1}, position, {80, 110});
    // The nearly invisible fill gives the button a surface over the entry's full 80 by 110,
    // including the rim around the smaller window.
    ui_template::Fill(o, Theme::Shade(0.01f), true);
    auto* entry = o->AddComponent<UIMonsterInfomationSkill>();
    entry->Button = o->AddComponent<engine::ui::Button>();
    // The selection fills the entry while the window is 6 smaller both ways, so a rim of 3 shows
    // around the window when it is switched on. It is a sibling of the window, not its child, and
    // so stays in place when the window rises.
    GameObject* selection = ui_template::Stretched("Selection", o);
    ui_template::Fill(selection, Theme::PrimaryButton);
    selection->SetActive(false);
    entry->Selection = selection;
    GameObject* window = ui_template::Placed("Window", o, {0.5f, 0.5f}, {0, 0}, {74, 104});
    entry->Window = window;
    // Without a card `ActiveSkill` stays unset, but the entry is still built and can show a
    // passive skill.
    if (GameObject* card = engine::Templates::Instantiate(SkillCardTemplate, window))
    {
        RectTransform::Of(*card).SetSizeDelta({74, 104});
        entry->ActiveSkill = card->GetComponent<UISkillCard>();
        card->SetActive(false);
    }
    GameObject* passive = ui_template::Stretched("PassiveSkill", window);
    ui_template::Fill(passive, Theme::Slate);
    entry->PassiveIcon = ui_template::Fill(ui_template::Placed("PassiveIcon", passive, {0.5f, 0.5f}, {0, 0}, {64, 64}),
                                           engine::Color::White());
    passive->SetActive(false);
    entry->PassiveSkill = passive;
    // The entry, its card and its passive face all start hidden. To show a skill, the popup has to
    // switch on the entry and the face that fits; the entry alone would show an empty window.
    o->SetActive(false);
    return entry;
}

void BuildMonsterInformation(GameObject& root)
{
    GameObject* window = PopupWindow(root);
    auto* popup = root.AddComponent<UIMonsterInformation>();
    TextManager& texts = TextManager::Instance();
    // The monster: portrait, name, level and stats.
    GameObject* portrait = ui_template::Placed("MonsterImage", window, {0, 1}, {30, -30}, {160, 160});
    popup->MonsterImage = ui_template::Picture(portrait, "Sprites/character_silhouette");
    popup->MonsterName = StageLabel("MonsterName", window, {0, 1}, {210, -30}, {300, 40}, 28, TextAnchor::MiddleLeft);
    popup->MonsterLevel = StageLabel("MonsterLevel", window, {0, 1}, {210, -74}, {200, 32}, 22, TextAnchor::MiddleLeft);
    // The critical row shows the sum of critical rate and critical damage: its own label.
    const char* keys[] = {"ui_hp", "ui_attack", "ui_defence", "ui_critical_ability"};
    // This list runs parallel to `keys`: a label and its value field are paired by index, and the
    // loop's count of 4 must match both. Swapping entries in one list alone would show a number
    // under the wrong name.
    engine::Ref<engine::ui::Text>* values[] = {&popup->Hp, &popup->AttackAbility, &popup->DefenceAbility,
                                               &popup->CriticalAbility};
    for (int i = 0; i < 4; ++i)
    {
        GameObject* row = ui_template::Placed(("Stat_" + std::to_string(i)).c_str(), window, {0, 1},
                                              {30, -220.0f - 46.0f * static_cast<float>(i)}, {400, 40});
        ui_template::Fill(row, Theme::Slate);
        StageLabel("Name", row, {0, 0.5f}, {12, 0}, {200, 36}, 20, TextAnchor::MiddleLeft)->SetText(texts.GetText(keys[i]));
        *values[i] = StageLabel("Value", row, {1, 0.5f}, {-12, 0}, {180, 36}, 22, TextAnchor::MiddleRight);
    }
    // The skills: active entries in a row of up to ten, passive ones below, then the chosen one.
    GameObject* skills = ui_template::Placed("Skills", window, {1, 1}, {-20, -60}, {540, 260});
    // Six columns with a pitch of 88: entries 0 to 5 fill the first row and 6 to 9 the first four
    // places of the second. An eleventh would land at 88 * 4 = 352 across and -120 down, exactly
    // on the first passive entry.
    for (int i = 0; i < 10; ++i)
        popup->ActiveSkills.emplace_back(SkillEntry("ActiveSkill_" + std::to_string(i), skills,
                                                    {88.0f * static_cast<float>(i % 6), -120.0f * static_cast<float>(i / 6)}));
    // The passive entries take the two places left in the second row, at 352 and 440 across.
    for (int i = 0; i < 2; ++i)
        popup->PassiveSkills.emplace_back(
            SkillEntry("PassiveSkill_" + std::to_string(i), skills, {88.0f * static_cast<float>(4 + i), -120}));
    // The panel is anchored to the bottom and its upper edge lies 280 above it, which is 320 below
    // the window's top. That is where the skills box ends (60 + 260), so making either taller
    // makes them overlap.
    GameObject* info = ui_template::Placed("SkillPanel", window, {1, 0}, {-20, 80}, {540, 200});
    ui_template::Fill(info, Theme::InfoPanel);
    popup->SkillName = StageLabel("SkillName", info, {0, 1}, {12, -8}, {340, 34}, 24, TextAnchor::MiddleLeft);
    popup->SkillType = StageLabel("SkillType", info, {1, 1}, {-12, -8}, {160, 34}, 20, TextAnchor::MiddleRight);
    popup->SkillInfo = StageLabel("SkillInfo", info, {0.5f, 0}, {0, 8}, {516, 140}, 18, TextAnchor::UpperLeft);
    GameObject* condition = ui_template::Placed("Button_Condition", info, {1, 0}, {-8, 8}, {32, 32});
    ui_template::ButtonFace(condition, Theme::PrimaryButton);
    condition->AddComponent<engine::ui::Button>();
    popup->Button_Condition = condition->AddComponent<UICommonAbnormalStateButton>();
    CloseButton("CloseButton", window, {1, 1}, {-8, -8}, {44, 44}, "X", Theme::Slate);
}

} // namespace

// Registering stores the builders, and a builder runs when its template is instantiated. Texts are
// therefore looked up at that moment, not here. The names come from the window classes, so the
// template's name follows the class's `WindowName`.
void RegisterStageRewardTemplates()
{
    engine::Templates::Register("UI/" + std::string(UIStageFirstReward::WindowName), BuildStageFirstReward);
    engine::Templates::Register("UI/" + std::string(UIMonsterInformation::WindowName), BuildMonsterInformation);
    engine::Templates::Register("UI/" + std::string(UIStageMonsterWindow::WindowName), BuildStageMonsterWindow);
}
