// The templates of the group arena's match: the ready panel "UIReadyPvP3vs3", the win and loss
// screens, the grade and weekly popups, and the round banner the arena adds to the battle.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/UIBattleStistics_Button.h"
#include "ui/kit/WidgetParts.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPvP3vs3BattleResult_Button_GotoLobby.h"
#include "pvp/UIPvP3vs3BattleResult_Button_Revenge.h"
#include "pvp/UIPvP3vs3BattleResultFailure.h"
#include "pvp/UIPvP3vs3BattleResultInfo.h"
#include "pvp/UIPvP3vs3BattleResultInfo_Button_Close.h"
#include "pvp/UIPvP3vs3BattleResultSuccess.h"
#include "pvp/UIPvP3vs3BattleResultTeamInfo.h"
#include "pvp/UIPvP3vs3BattleResultWeekly.h"
#include "pvp/UIPvP3vs3BattleTeamInfo.h"
#include "pvp/UIPvP3vs3BattleWinInfo.h"
#include "pvp/UIPvPBattleResultWeekly_Button_Close.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "pvp/UIReadyPvP3vs3_Button_BattleStart.h"
#include "pvp/UIReadyPvP3vs3_Button_Close.h"
#include "pvp/UIReadyPvP3vs3_Button_TeamSetting.h"
#include "pvp/UIReadyPvP3vs3FirstAttack.h"
#include "pvp/UIReadyPvP3vs3TeamInfo.h"
#include "pvp/UIReadyPvP3vs3TeamSlot.h"
#include "pvp/UIReadyPvP3vs3TeamSlotController.h"
#include "stage/UIBattleStistics.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Builds the object trees of the group arena's match screens in code. Each screen has a Build
// function that receives an empty root, adds the behaviours and child objects, and stores the
// children in the behaviours' fields, so the scripts find their parts without a search. Small
// helpers make the pieces that recur, and the team widget and reward cell come from other
// templates, which may yield null. RegisterPvP3vs3BattleTemplates ties the functions to their
// names and has to run before one of those names is instantiated.
constexpr float RowStep = 105.0f; // the rows' rest places: 105, 0, -105
constexpr float TeamScale = 0.5f;

// Switches an object off and returns it, so a part can be created, hidden and stored in one
// expression. The owning script has to switch it on.
GameObject* Hidden(GameObject* o)
{
    o->SetActive(false);
    return o;
}

// Puts a number into a translated label at its first "{0}": "Round {0}" with 2 gives "Round 2".
std::string Numbered(const char* key, int n)
{
    std::string label = Text(key);
    const size_t at = label.find("{0}");
    // A text without the placeholder yields the bare number. Without this check, `replace` would
    // be called with npos and throw.
    if (at == std::string::npos)
        return std::to_string(n);
    return label.replace(at, 3, std::to_string(n));
}

// Creates the shared team widget at a corner of `parent`. The anchor is also the pivot, so
// `position` is the distance between the two matching corners.
UICommonTeamInfo* TeamWidget(GameObject* parent, Vector2 anchor, Vector2 position, float scale)
{
    // Null if the template cannot be created; TeamRow then stores an empty reference, and the rest
    // of the row is still built.
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonTeamInfo", parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    // Scaling works around the pivot, so the widget shrinks towards its anchored corner and keeps
    // its offset.
    o->Transform().SetLocalScale({scale, scale, 1.0f});
    return o->GetComponent<UICommonTeamInfo>();
}

/// A team row: its number, the team and its power.
GameObject* TeamRow(GameObject* parent, const std::string& name, int index, Vector2 position, Vector2 size,
                    engine::Ref<UICommonTeamInfo>& team, engine::Ref<engine::ui::Text>& power)
{
    GameObject* row = Placed(name.c_str(), parent, {0.5f, 0.5f}, position, size);
    Fill(row, Theme::InnerPanel, true);
    // Rows are indexed from 0 but numbered from 1 for the player.
    TextAt("TeamNumber", row, {0, 1}, {8, -4}, {160, 22}, 15)->SetText(Numbered("ui_team_number", index + 1));
    team = TeamWidget(row, {0, 0}, {6, 4}, TeamScale);
    Picture(Placed("PowerIcon", row, {1, 0.5f}, {-120, 0}, {22, 22}), "Sprites/icon_power");
    power = TextAt("TeamPower", row, {1, 0.5f}, {-8, 0}, {108, 28}, 18, TextAnchor::MiddleRight);
    return row;
}

// The ready panel ---------------------------------------------------------------------------------

void BuildReadySide(GameObject* window, int32_t side, UIReadyPvP3vs3TeamSlotController* controller)
{
    // Side 0 is the player on the left, and any other value the opponent on the right. Both panels
    // come from the same code with mirrored anchors and offsets.
    const bool ally = side == 0;
    GameObject* panel = Frame(ally ? "AllyInfo" : "EnemyInfo", window, {ally ? 0.0f : 1.0f, 1},
                              {ally ? 16.0f : -16.0f, -64}, {560, 560});
    Fill(panel, ally ? Theme::Ally : Theme::Enemy);
    auto* info = panel->AddComponent<UIReadyPvP3vs3TeamInfo>();
    // The same component serves both panels, and this value tells it whose data to show.
    info->UIType = side;
    // Flips the horizontal offsets: 12 * edge is 12 to the right of the player's left corner and
    // 12 to the left of the opponent's right corner.
    const float edge = ally ? 1.0f : -1.0f;
    const Vector2 corner = ally ? Vector2{0, 1} : Vector2{1, 1};
    info->RankGradeIcon = Picture(Inactive(Placed("RankGradeIcon", panel, corner, {12 * edge, -12}, {64, 64})), "");
    const TextAnchor align = ally ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    info->UserName = TextAt("UserName", panel, corner, {86 * edge, -10}, {280, 32}, 22, align);
    info->GuildName = TextAt("GuildName", panel, corner, {86 * edge, -42}, {280, 24}, 15, align);
    info->TeamPowerValue = TextAt("TeamPowerValue", panel, corner, {86 * edge, -70}, {300, 34}, 24, align);
    // The portrait takes the corner opposite the names, which puts the two portraits on the inner
    // sides of the window.
    const Vector2 portraitAnchor = ally ? Vector2{1, 1} : Vector2{0, 1};
    GameObject* portraitBack = Placed("PortraitBack", panel, portraitAnchor, {-12 * edge, -12}, {92, 92});
    Fill(portraitBack, Theme::InnerPanel);
    info->Portrait = Picture(Stretched("Portrait", portraitBack), "");

    GameObject* firstBlock = Placed(ally ? "AllyFirstAttack" : "EnemyFirstAttack", panel, {0.5f, 1}, {0, -112},
                                    {536, 44});
    Fill(firstBlock, Theme::InnerPanel);
    auto* first = firstBlock->AddComponent<UIReadyPvP3vs3FirstAttack>();
    first->UIType = side;
    first->AddFontSize = 6;
    first->Portrait = Picture(Placed("Portrait", firstBlock, {0, 0.5f}, {4, 0}, {40, 40}), "Sprites/pvp_first_portrait");
    first->TeamPower = TextAt("TeamPower", firstBlock, {0, 0.5f}, {52, 0}, {260, 40}, 20);
    // The two order pictures lie on the same spot, so only one may be active. Index 0 is the
    // offence picture and index 1 the defence picture; the panel starts with offence, and swapping
    // these two additions would swap their meaning.
    first->AttackOrder.emplace_back(
        &Picture(Placed("First", firstBlock, {1, 0.5f}, {-6, 0}, {110, 38}), "Sprites/pvp_offence")->GameObject());
    first->AttackOrder.emplace_back(Hidden(
        &Picture(Placed("Second", firstBlock, {1, 0.5f}, {-6, 0}, {110, 38}), "Sprites/pvp_deffence")->GameObject()));

    GameObject* rows = Placed("Teams", panel, {0.5f, 0.5f}, {0, -40}, {536, 316});
    for (int i = 0; i < 3; ++i)
    {
        // The empty entries are added first because TeamRow writes through references to them.
        // Neither list may grow until the call returns, since growing could move the entries and
        // leave those references dangling.
        info->TeamInfos.emplace_back();
        info->TeamPowers.emplace_back();
        const std::string name = (ally ? "UIReadyPvP3vs3TeamSlot" : "EnemyTeam") + std::to_string(i + 1);
        // The centres are at 105, 0 and -105; with a height of 98 this leaves 7 between rows.
        GameObject* row = TeamRow(rows, name, i, {0, RowStep - RowStep * static_cast<float>(i)}, {536, 98},
                                  info->TeamInfos.back(), info->TeamPowers.back());
        // The opponent's rows end here: they are shown but cannot be dragged.
        if (!ally || controller == nullptr)
            continue;
        // The player's rows are held and dragged to reorder the attack teams.
        auto* slot = row->AddComponent<UIReadyPvP3vs3TeamSlot>();
        // Added from top to bottom, so a slot's index is the index of its team at the start.
        controller->AllySlots.emplace_back(slot);
        // The handler captures an engine reference instead of the bare pointer and asks it for the
        // slot on each press, so a press after the slot is gone does nothing.
        engine::Ref<UIReadyPvP3vs3TeamSlot> self(slot);
        row->AddComponent<engine::ui::EventTrigger>()->AddListener(engine::ui::EventTriggerType::PointerDown,
                                                                   [self](const engine::PointerEvent&) {
                                                                       if (auto* s = self.Get())
                                                                           s->OnPointerDown();
                                                                   });
    }
}

// Assembles the ready panel: a dimmed root with the panel script, and a window holding both sides,
// the round numbers and the buttons.
void BuildReady(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    auto* panel = root.AddComponent<UIReadyPvP3vs3>();
    panel->OffenceColor = Theme::Blue;
    panel->DeffenseColor = Theme::ArenaDefence;
    GameObject* window = Stretched("Window", &root);
    Fill(window, Theme::Backdrop);
    TextAt("Title", window, {0.5f, 1}, {0, -12}, {500, 44}, 28, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp3vs3_title"));
    // Created before the sides, because building the player's side registers its three slots with
    // this controller.
    auto* controller = window->AddComponent<UIReadyPvP3vs3TeamSlotController>();
    BuildReadySide(window, 0, controller);
    BuildReadySide(window, 1, nullptr);
    // The round numbers between the two sides' rows, in the colour of the player's chances.
    GameObject* numbers = Placed("RoundNumbers", window, {0.5f, 0.5f}, {0, -64}, {100, 316});
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "NumberBack" + std::to_string(i + 1);
        // Uses the same step as the team rows, so the numbers are spaced like the pairs they stand
        // between.
        engine::ui::Image* back = Picture(
            Placed(name.c_str(), numbers, {0.5f, 0.5f}, {0, RowStep - RowStep * static_cast<float>(i)}, {72, 72}),
            "Sprites/pvp3_number_back");
        // Kept in round order, so the script can colour round i through index i.
        panel->NumberBackImages.emplace_back(back);
        ui_template::Label(&back->GameObject(), "Number", 34, TextAnchor::MiddleCenter)->SetText(std::to_string(i + 1));
    }
    LabelButton<UIReadyPvP3vs3_Button_TeamSetting>("TeamSettingButton", window, {0, 0}, {16, 16}, {240, 64},
                                                   Theme::Slate, Text("ui_team_edit"), 20);
    LabelButton<UIReadyPvP3vs3_Button_BattleStart>("BattleStartButton", window, {1, 0}, {-16, 16}, {300, 64},
                                                   Theme::Fight, Text("ui_stage_start"), 24);
    LabelButton<UIReadyPvP3vs3_Button_Close>("CloseButton", window, {1, 1}, {-12, -12}, {52, 52}, Theme::Slate, "X", 24);
}

// The result screens ------------------------------------------------------------------------------

GameObject* BigText(GameObject& root, const char* name, const char* key, engine::Color color)
{
    // The title hangs on the root and not on `Window`, so hiding the window while the reply is
    // awaited does not hide the victory or defeat text.
    GameObject* title = Placed(name, &root, {0.5f, 1}, {0, -16}, {600, 84});
    engine::ui::Text* text = ui_template::Label(title, "Text", 60, TextAnchor::MiddleCenter);
    text->SetText(Text(key));
    text->SetColor(color);
    return title;
}

// Builds a win and a loss picture for each of the three rounds and hands them to the marks
// component in round order, so index i of both lists belongs to the same round.
void BuildRoundMarks(GameObject* window)
{
    GameObject* o = Placed("UIPvP3vs3BattleResultTeamInfo", window, {0.5f, 1}, {0, -150}, {140, 456});
    auto* marks = o->AddComponent<UIPvP3vs3BattleResultTeamInfo>();
    for (int i = 0; i < 3; ++i)
    {
        // The rounds start at -48, -184 and -320. A step of 136 with a height of 96 leaves 40
        // between them.
        GameObject* round = Placed(("Round" + std::to_string(i + 1)).c_str(), o, {0.5f, 1},
                                   {0, -48.0f - 136.0f * static_cast<float>(i)}, {120, 96});
        TextAt("RoundTitle", round, {0.5f, 1}, {0, 0}, {120, 24}, 16, TextAnchor::MiddleCenter)
            ->SetText(Numbered("ui_pvp3vs3_round", i + 1));
        marks->Wins.emplace_back(
            &Picture(Placed("Win", round, {0.5f, 0}, {0, 0}, {64, 64}), "Sprites/pvp3_round_win")->GameObject());
        // Lies exactly over the win picture, so one of the two has to be off. The win picture is
        // on until the component sets the real outcome, and it has to set both.
        marks->Loses.emplace_back(Hidden(
            &Picture(Placed("Lose", round, {0.5f, 0}, {0, 0}, {64, 64}), "Sprites/pvp3_round_lose")->GameObject()));
    }
}

// Adds one side's three teams with their total power to a result screen. Only the panel's place
// and colour depend on the side; the texts inside are not mirrored as they are in the ready panel.
void BuildTeamPanel(GameObject* window, int32_t side)
{
    const bool ally = side == 0;
    GameObject* panel = Frame(ally ? "AllyTeams" : "EnemyTeams", window, {ally ? 0.0f : 1.0f, 1},
                              {ally ? 20.0f : -20.0f, -150}, {520, 456});
    Fill(panel, ally ? Theme::Ally : Theme::Enemy);
    auto* info = panel->AddComponent<UIPvP3vs3BattleTeamInfo>();
    info->UIType = side;
    info->UserName = TextAt("UserName", panel, {0, 1}, {12, -8}, {300, 32}, 22);
    Picture(Placed("PowerIcon", panel, {1, 1}, {-150, -14}, {22, 22}), "Sprites/icon_power");
    info->TeamPowerValue = TextAt("TeamPowerValue", panel, {1, 1}, {-12, -8}, {130, 32}, 20, TextAnchor::MiddleRight);
    GameObject* rows = Placed("Teams", panel, {0.5f, 0}, {0, 8}, {500, 400});
    for (int i = 0; i < 3; ++i)
    {
        // As in the ready panel, the entries must exist before TeamRow fills them through
        // `back()`.
        info->TeamInfos.emplace_back();
        info->TeamPowers.emplace_back();
        // Centres at 133, 0 and -133: three rows of 126 with gaps of 7 take 392 of the 400
        // available.
        TeamRow(rows, "Team" + std::to_string(i + 1), i, {0, 133.0f - 133.0f * static_cast<float>(i)}, {500, 126},
                info->TeamInfos.back(), info->TeamPowers.back());
    }
}

// Builds what the victory and defeat screens share. `Screen` must offer Window, Score, EventIcon,
// StatisticsButton and BottomInfo; the typed pointer is returned so that the caller can fill in
// the title field that only its own screen has.
template <class Screen> Screen* BuildResult(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    auto* screen = root.AddComponent<Screen>();
    // Built active. Hiding it until the completion is answered is the screen script's task, and
    // the script can do so because it sits on the root and not in the window.
    GameObject* window = Stretched("Window", &root);
    screen->Window = window;
    screen->Score = TextAt("Score", window, {0.5f, 1}, {0, -104}, {700, 40}, 28, TextAnchor::MiddleCenter);
    BuildRoundMarks(window);
    BuildTeamPanel(window, 0);
    BuildTeamPanel(window, 1);
    GameObject* eventIcon = Hidden(Placed("EventIcon", window, {1, 1}, {-20, -20}, {120, 44}));
    Picture(eventIcon, "Sprites/pvp_event_mark");
    screen->EventIcon = eventIcon;
    // The screen gets this holder and not the button inside it, so switching the holder takes the
    // whole button along.
    GameObject* statistics = Placed("StatisticsButton", window, {0, 0}, {20, 20}, {260, 64});
    LabelButton<UIBattleStistics_Button>("UIBattleStistics_Button", statistics, {0, 0}, {0, 0}, {260, 64}, Theme::Slate,
                                         Text("ui_battle_staistics"), 20);
    screen->StatisticsButton = statistics;
    // Holds both ways on from the result. The buttons of 240 and 280 leave 40 of the 560 free, so
    // a wider button has to widen this object too.
    GameObject* bottom = Placed("BottomInfo", window, {1, 0}, {-20, 20}, {560, 64});
    screen->BottomInfo = bottom;
    LabelButton<UIPvP3vs3BattleResult_Button_GotoLobby>("LobbyButton", bottom, {1, 0}, {0, 0}, {240, 64}, Theme::Blue,
                                                        Text("ui_pvp3vs3_goto_lobby"), 22);
    auto* revenge = LabelButton<UIPvP3vs3BattleResult_Button_Revenge>("RevengeButton", bottom, {0, 0}, {0, 0},
                                                                      {280, 64}, Theme::Fight, Text("ui_revenge"), 20);
    Picture(Placed("CostIcon", &revenge->GameObject(), {1, 0.5f}, {-70, 0}, {22, 22}), "Sprites/icon_diamond");
    // Left without a text here because the price comes from the server's settings; the revenge
    // button's script owns the field.
    revenge->Cost = TextAt("Cost", &revenge->GameObject(), {1, 0.5f}, {-6, 0}, {60, 26}, 16, TextAnchor::MiddleRight);
    return screen;
}

void BuildWin(GameObject& root)
{
    auto* screen = BuildResult<UIPvP3vs3BattleResultSuccess>(root);
    screen->WinText = BigText(root, "WinText", "ui_result_victory", Theme::GoldLight);
}

void BuildLoss(GameObject& root)
{
    auto* screen = BuildResult<UIPvP3vs3BattleResultFailure>(root);
    screen->FailText = BigText(root, "FailText", "ui_result_defeat", Theme::Defeat);
}

// The common base of both popups: a dimmed root over the full screen with a centred frame. It
// returns the frame for the contents, while the callers add their script to the root.
GameObject* PopupFrame(GameObject& root, Vector2 size)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    return Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
}

// Creates the shared reward cell centred in `parent`, and returns null if its template cannot be
// created.
UICommonRewardSlot* RewardCell(GameObject* parent)
{
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    return o->GetComponent<UICommonRewardSlot>();
}

// Builds the popup for a change of grade. It prepares every variant at once, up, down, plain text
// and paid reward, and leaves the choice to the popup's script.
void BuildGradePopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {560, 480});
    auto* popup = root.AddComponent<UIPvP3vs3BattleResultInfo>();
    popup->PvPRankGradeIcon1 = Picture(Inactive(Placed("PvPRankGradeIcon1", frame, {0.5f, 1}, {0, -24}, {150, 150})), "");
    popup->PvPRankGradeIcon2 = Picture(Inactive(Placed("PvPRankGradeIcon2", frame, {0, 1}, {20, -20}, {60, 60})), "");
    popup->PvPRankGradeName =
        TextAt("PvPRankGradeName", frame, {0.5f, 1}, {0, -184}, {500, 40}, 28, TextAnchor::MiddleCenter);
    // The up and down pictures share one place and both start hidden, so the script shows the one
    // that applies.
    popup->GradeUp = Hidden(Placed("GradeUp", frame, {0.5f, 1}, {0, -232}, {300, 50}));
    Picture(popup->GradeUp.Get(), "Sprites/pvp_grade_up");
    popup->GradeDown = Hidden(Placed("GradeDown", frame, {0.5f, 1}, {0, -232}, {300, 50}));
    Picture(popup->GradeDown.Get(), "Sprites/pvp_grade_down");
    // Visible from the start, as the usual case. The reward line below covers the same area and
    // starts hidden, so the script has to turn one off when it turns the other on.
    popup->GradeUpInfo = Placed("GradeUpInfo", frame, {0.5f, 1}, {0, -296}, {500, 40});
    TextAt("Text", popup->GradeUpInfo.Get(), {0.5f, 0.5f}, {0, 0}, {500, 40}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp_grade_change"));
    GameObject* reward = Hidden(Placed("GradeReward", frame, {0.5f, 1}, {0, -290}, {500, 110}));
    popup->GradeReward = reward;
    TextAt("Text", reward, {0, 0.5f}, {20, 0}, {300, 40}, 18)->SetText(Text("ui_pvp3vs3_best_grade_reward"));
    GameObject* cell = Placed("GradeItemPlace", reward, {1, 0.5f}, {-60, 0}, {110, 110});
    // Scales the place and not the cell, so the cell inherits it: 110 becomes 99.
    cell->Transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    // Kept so that the script can write the amount into the cell, for example 300 diamonds.
    popup->GradeItem = RewardCell(cell);
    LabelButton<UIPvP3vs3BattleResultInfo_Button_Close>("CloseButton", frame, {0.5f, 0}, {0, 20}, {200, 56},
                                                        Theme::Blue, Text("ui_ok"), 22);
}

// Builds the weekly result with grade, rank, rating and a row for the rewards, which stays empty
// until the script adds cells to it.
void BuildWeeklyPopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {760, 500});
    auto* popup = root.AddComponent<UIPvP3vs3BattleResultWeekly>();
    TextAt("Title", frame, {0.5f, 1}, {0, -10}, {700, 44}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp_weekly_result"));
    popup->PvPRankGradeIcon1 = Picture(Inactive(Placed("PvPRankGradeIcon1", frame, {0, 1}, {30, -70}, {140, 140})), "");
    popup->PvPRankGradeIcon2 = Picture(Inactive(Placed("PvPRankGradeIcon2", frame, {1, 1}, {-20, -20}, {50, 50})), "");
    popup->PvPRankGradeName =
        TextAt("PvPRankGradeName", frame, {0, 1}, {30, -220}, {200, 36}, 24, TextAnchor::MiddleCenter);
    TextAt("RankingTitle", frame, {0, 1}, {260, -90}, {200, 40}, 20)->SetText(Text("ui_pvp_rank"));
    popup->Ranking = TextAt("Ranking", frame, {0, 1}, {470, -90}, {240, 40}, 24);
    TextAt("ScoreTitle", frame, {0, 1}, {260, -150}, {200, 40}, 20)->SetText(Text("ui_pvp3vs3_rating"));
    popup->Score = TextAt("Score", frame, {0, 1}, {470, -150}, {240, 40}, 24);
    GameObject* rewards = Placed("Rewards", frame, {0.5f, 0}, {0, 96}, {700, 110});
    // Places the cells as they are added. Six cells of 110 with five gaps of 8 fill the width of
    // 700 exactly; a seventh would go beyond it.
    auto* layout = rewards->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    popup->Rewards = rewards;
    // The cell's look; the popup adds one like it per granted reward.
    GameObject* prototype = Hidden(Placed("RewardObject", frame, {0.5f, 0}, {0, 96}, {110, 110}));
    // The sample belongs to the frame and not to `Rewards`, so the layout leaves no gap for it and
    // it is not mistaken for a granted reward. The returned slot is not needed, since the popup
    // refers to the holder.
    RewardCell(prototype);
    popup->RewardObject = prototype;
    LabelButton<UIPvPBattleResultWeekly_Button_Close>("CloseButton", frame, {0.5f, 0}, {0, 20}, {200, 56}, Theme::Blue,
                                                Text("ui_ok"), 22);
}

// The round banner in the battle ------------------------------------------------------------------

void BuildWinInfo(GameObject& root)
{
    // Unlike the other roots, which cover the screen, this one is a strip of 300 by 44 at the top
    // centre, 60 below the edge, so the battle stays visible.
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -60});
    rect.SetSizeDelta({300, 44});
    auto* banner = root.AddComponent<UIPvP3vs3BattleWinInfo>();
    // Only the window starts hidden. The script sits on the root, which stays active, so it can
    // receive the message that a battle is ready and open the window for a group arena match.
    GameObject* window = Hidden(Stretched("Window", &root));
    Fill(window, Theme::WithAlpha(Theme::Backdrop, 180 / 255.0f));
    banner->Window = window;
    for (int side = 0; side < 2; ++side)
    {
        const bool ally = side == 0;
        GameObject* group = Placed(ally ? "AllyWins" : "EnemyWins", window, {ally ? 0.0f : 1.0f, 0.5f},
                                   {ally ? 8.0f : -8.0f, 0}, {120, 36});
        for (int i = 0; i < 3; ++i)
        {
            // The centre of the slot, measured from the group's outer edge: 20, 60, 100 for the
            // player and -100, -60, -20 for the opponent. Counting down with 2 - i on the right
            // keeps round 1 leftmost on both sides.
            const float x = ally ? 20.0f + 40.0f * static_cast<float>(i) : -20.0f - 40.0f * static_cast<float>(2 - i);
            // The slot is placed by its outer edge, so half its width of 32 is taken off the
            // centre: 20 becomes 4 on the left, and -20 becomes -4 on the right.
            GameObject* slot = Placed(("Round" + std::to_string(i + 1)).c_str(), group, {ally ? 0.0f : 1.0f, 0.5f},
                                      {x - (ally ? 16.0f : -16.0f), 0}, {32, 32});
            Picture(slot, "Sprites/pvp3_round_open");
            // The mark covers the open-round picture, which stays in view until the mark is
            // switched on. Both sides use the win picture, because a mark in the opponent's group
            // means a round the opponent won.
            GameObject* mark = Hidden(&Picture(Stretched("Mark", slot), "Sprites/pvp3_round_win")
                                           ->GameObject());
            (ally ? banner->AllyWins : banner->EnemyWins).emplace_back(mark);
        }
    }
    TextAt("Vs", window, {0.5f, 0.5f}, {0, 0}, {40, 36}, 20, TextAnchor::MiddleCenter)->SetText("VS");
}

} // namespace

// Makes the six screens available by name. Only the functions are handed over here; a tree is
// built when its name is instantiated. The names have to match the strings used by the code that
// opens the screens, because a mismatch shows only at run time.
void RegisterPvP3vs3BattleTemplates()
{
    engine::Templates::Register("UI/UIReadyPvP3vs3", BuildReady);
    engine::Templates::Register("UI/UIPvP3vs3BattleResult_Success", BuildWin);
    engine::Templates::Register("UI/UIPvP3vs3BattleResult_Failure", BuildLoss);
    engine::Templates::Register("UI/UIPvP3vs3BattleResult_Info", BuildGradePopup);
    engine::Templates::Register("UI/UIPvP3vs3BattleResult_Weekly", BuildWeeklyPopup);
    engine::Templates::Register("UI/UIPvP3vs3BattleWinInfo", BuildWinInfo);
}
