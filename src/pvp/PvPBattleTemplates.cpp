// The templates of the arena's battle road: the PvP loading curtain, the 1v1 ready panel, the
// win and loss screens and the grade and weekly popups.

#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/UIBattleStistics_Button.h"
#include "ui/kit/WidgetParts.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPVP3vs3Loading.h"
#include "pvp/UIPVP3vs3Loading_Portrait.h"
#include "pvp/UIPVP3vs3Loading_Team.h"
#include "pvp/UIPvPBattleResult.h"
#include "pvp/UIPvPBattleResult_Button_Ok.h"
#include "pvp/UIPvPBattleResult_Button_Revenge.h"
#include "pvp/UIPvPBattleResultFailure.h"
#include "pvp/UIPvPBattleResultInfo.h"
#include "pvp/UIPvPBattleResultInfo_Button_Close.h"
#include "pvp/UIPvPBattleResultSuccess.h"
#include "pvp/UIPvPBattleResultUserInfo.h"
#include "pvp/UIPvPBattleResultWeekly.h"
#include "pvp/UIPvPBattleResultWeekly_Button_Close.h"
#include "pvp/UIReadyPvP_Button_BattleStart.h"
#include "pvp/UIReadyPvP_Button_Close.h"
#include "pvp/UIReadyPvP_Button_TeamSetting.h"
#include "pvp/UIReadyPvPFirstAttack.h"
#include "pvp/UIReadyPvPTeamInfo.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "ui/UIProgressBarBase.h"
#include "stage/UIBattleStistics.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/UITemplateParts.h"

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

constexpr float CurtainClip = 0.6f; // the length of the opening and of the closing clip
constexpr int OtherFrames = 3;      // frames besides the leader's

// Returns the object it was given, so it can wrap a Placed call inside a longer expression.
// Whatever is built this way stays out of sight until the owning component switches it on.
GameObject* HiddenAtFirst(GameObject* o)
{
    o->SetActive(false);
    return o;
}

// Builds one framed character picture. The body is 8 smaller than the frame each way, which leaves
// a border of 4 on every side: the leader's 220 by 300 frame holds a body of 212 by 292. Face is
// set only for a full illustration, so code that handles the small frames must not rely on it.
UIPVP3vs3Loading_Portrait* PortraitFrame(const char* name, GameObject* parent, Vector2 position, Vector2 size,
                                          bool full)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    Picture(o, "Sprites/pvp_loading_frame");
    auto* portrait = o->AddComponent<UIPVP3vs3Loading_Portrait>();
    portrait->FullIllust = full;
    portrait->Body = Picture(Placed("Body", o, {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 8}), "");
    // The face pictures are whole layers of the illustration's size, laid over the body.
    if (full)
        portrait->Face = Picture(Placed("Face", o, {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 8}), "");
    return portrait;
}

// Builds one side of the curtain, the ally's against the left edge and the enemy's against the
// right. Both use the same widgets, so the curtain can fill either one in the same way.
UIPVP3vs3Loading_Team* TeamPanel(GameObject* parent, bool ally)
{
    const Vector2 anchor = ally ? Vector2{0, 0.5f} : Vector2{1, 0.5f};
    GameObject* o = Placed(ally ? "AllyTeam" : "EnemyTeam", parent, anchor, {0, 0}, {560, 600});
    Fill(o, ally ? Theme::Ally : Theme::Enemy);
    auto* team = o->AddComponent<UIPVP3vs3Loading_Team>();
    team->Ally = ally;
    // Mirrors the horizontal offsets: the grade icon stands at -200 for the ally and at 200 for
    // the enemy, on the outer side of each panel. The power icon and its number are not multiplied
    // by it and keep the same place in both.
    const float side = ally ? 1.0f : -1.0f;
    team->RankGradeIcon = Picture(HiddenAtFirst(Placed("RankGradeIcon", o, {0.5f, 1}, {-200 * side, -20}, {80, 80})), "");
    team->Name = TextAt("Name", o, {0.5f, 1}, {40 * side, -24}, {380, 40}, 26, TextAnchor::MiddleCenter);
    Picture(Placed("PowerIcon", o, {0.5f, 1}, {-60, -74}, {26, 26}), "Sprites/icon_power");
    team->Power = TextAt("Power", o, {0.5f, 1}, {40, -72}, {180, 32}, 22);
    // This marker and the one below share one spot and both start visible. Unless one of them is
    // switched off, they are drawn over each other.
    team->Offence = &Picture(Placed("Offence", o, {0.5f, 1}, {200 * side, -72}, {110, 40}), "Sprites/pvp_offence")
                        ->GameObject();
    team->Deffence = &Picture(Placed("Deffence", o, {0.5f, 1}, {200 * side, -72}, {110, 40}), "Sprites/pvp_deffence")
                         ->GameObject();
    // Below the name, power and strike marker, above the row of the other frames.
    team->LeaderPortraits = PortraitFrame("LeaderPortrait", o, {0, 30}, {220, 300}, true);
    // Centres fall at -170, 0 and 170, so frames 150 wide stand 20 apart. The first offset suits
    // three frames; with another count the row would no longer be centred.
    for (int i = 0; i < OtherFrames; ++i)
        team->Portraits.emplace_back(
            PortraitFrame(("Portrait" + std::to_string(i)).c_str(), o, {-170.0f + 170.0f * static_cast<float>(i), -200},
                          {150, 150}, false));
    return team;
}

// Assembles the loading curtain: the animator with its clips, the window with the two teams, and
// in the middle either the Vs mark or the round number.
void BuildLoading(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* curtain = root.AddComponent<UIPVP3vs3Loading>();
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    // The resting state, with no length of its own. The opening and closing clips are reached
    // through the triggers below.
    animator->AddState("Idle", {"Idle", 0.0f, true, {}});
    animator->AddState("Start", {"Start", CurtainClip, false, {}});
    animator->AddState("End", {"End", CurtainClip, false, {}});
    // The triggers bear the same names as the states they lead to. The curtain fires them by name,
    // so a rename has to be made on both sides.
    animator->AddTrigger("Start", "Start");
    animator->AddTrigger("End", "End");
    curtain->Animator = animator;

    GameObject* window = Stretched("Window", &root);
    curtain->Window = window;
    Fill(window, Theme::Backdrop, true);
    Picture(Stretched("Background", window), "Sprites/pvp_loading_back");
    // The order fixes the index: entry 0 is the ally and entry 1 the enemy.
    curtain->Teams.emplace_back(TeamPanel(window, true));
    curtain->Teams.emplace_back(TeamPanel(window, false));
    curtain->Vs = &Picture(Placed("Vs", window, {0.5f, 0.5f}, {0, 40}, {180, 140}), "Sprites/pvp_vs")->GameObject();
    // Takes the same place as the Vs mark and starts hidden, so only one of the two may be visible
    // at a time.
    GameObject* round = HiddenAtFirst(Placed("Round", window, {0.5f, 0.5f}, {0, 40}, {200, 180}));
    curtain->Round = round;
    Picture(Placed("RoundBanner", round, {0.5f, 1}, {0, 0}, {200, 60}), "Sprites/pvp_round");
    curtain->RoundNumbers.emplace_back(Picture(Placed("RoundNumber", round, {0.5f, 0}, {0, 0}, {100, 110}),
                                               "Sprites/pvp_round_1"));
    // One picture shows the number, and its sprite is chosen from this list. The sprites stand in
    // round order from index 0, so round 2 is entry 1, and a fourth round would need a further
    // entry.
    curtain->RoundNumberSprites = {"Sprites/pvp_round_1", "Sprites/pvp_round_2", "Sprites/pvp_round_3"};
}

// The ready panel ---------------------------------------------------------------------------------


void BuildReadySide(GameObject* parent, int32_t side)
{
    // Side 0 is the ally and any other value the enemy. The same number is handed on as UIType to
    // both components of the panel, so the layout and the data shown in it agree.
    const bool ally = side == 0;
    // The offset changes sign with the anchor, so each panel keeps 16 from its own edge of the
    // window.
    GameObject* panel = Frame(ally ? "AllyInfo" : "EnemyInfo", parent, {ally ? 0.0f : 1.0f, 1},
                              {ally ? 16.0f : -16.0f, -70}, {616, 560});
    Fill(panel, ally ? Theme::Ally : Theme::Enemy);
    auto* info = panel->AddComponent<UIReadyPvPTeamInfo>();
    info->UIType = side;
    info->RankGradeIcon = Picture(HiddenAtFirst(Placed("RankGradeIcon", panel, {0, 1}, {12, -12}, {72, 72})), "");
    info->UserName = TextAt("UserName", panel, {0, 1}, {96, -12}, {280, 36}, 24);
    info->GuildName = TextAt("GuildName", panel, {0, 1}, {96, -50}, {280, 28}, 17);
    // Wide enough for the opponent's line, whose power keeps two trailing spaces.
    info->TeamPowerValue = TextAt("TeamPowerValue", panel, {1, 1}, {-12, -20}, {228, 40}, 26,
                                  ally ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    info->Portrait = Picture(Placed("Portrait", panel, {0, 1}, {12, -96}, {150, 150}), "");

    // This block and LeaderSkillDisable below cover the same rectangle. This one starts visible
    // and the other hidden, and whoever shows one has to hide the other.
    GameObject* enable = Placed("LeaderSkillEnable", panel, {0, 1}, {176, -96}, {428, 70});
    info->LeaderSkillEnable = enable;
    info->LeaderSkillName = TextAt("LeaderSkillName", enable, {0, 1}, {0, 0}, {428, 28}, 18);
    info->LeaderSkill = TextAt("LeaderSkill", enable, {0, 1}, {0, -30}, {428, 40}, 15);
    GameObject* disable = HiddenAtFirst(Placed("LeaderSkillDisable", panel, {0, 1}, {176, -96}, {428, 70}));
    info->LeaderSkillDisable = disable;
    Fill(disable, Theme::Dim);
    info->LeaderSkillDisableText = TextAt("LeaderSkillDisableText", disable, {0, 0.5f}, {8, 0}, {412, 40}, 16);

    GameObject* formation = Placed("Formation", panel, {0, 1}, {176, -176}, {428, 70});
    info->FormationSkillName = TextAt("FormationSkillName", formation, {0, 1}, {0, 0}, {428, 28}, 18);
    info->FormationSkill = TextAt("FormationSkill", formation, {0, 1}, {0, -30}, {428, 40}, 15);

    // The team row is a template of its own, built inside this one. If it cannot be built, the
    // panel is still made and TeamInfo stays unset.
    GameObject* team = engine::Templates::Instantiate("UI/CommonUI/UICommonTeamInfo", panel);
    if (team != nullptr)
    {
        RectTransform& rect = RectTransform::Of(*team);
        // Anchors and pivot are set first, because the anchored position is measured from them.
        // The 150 keeps the row above the first attack block, which begins at 12 and is 120 high,
        // so it ends at 132.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({0, 150});
        info->TeamInfo = team->GetComponent<UICommonTeamInfo>();
    }

    // The name differs by side, so a search by name through the whole window can tell the two
    // blocks apart. The portrait inside has the same name on both sides.
    GameObject* firstBlock = Placed(ally ? "AllyFirstAttack" : "EnemyFirstAttack", panel, {0.5f, 0}, {0, 12}, {590, 120});
    Fill(firstBlock, Theme::InnerPanel);
    auto* first = firstBlock->AddComponent<UIReadyPvPFirstAttack>();
    first->UIType = side;
    first->AddFontSize = 8;
    first->Portrait = Picture(Placed("Portrait", firstBlock, {0, 0.5f}, {8, 0}, {104, 104}), "Sprites/pvp_first_portrait");
    first->TeamPower = TextAt("TeamPower", firstBlock, {0, 0.5f}, {126, 0}, {260, 48}, 26);
    // The index stands for the order of attack: entry 0 is the mark for striking first, entry 1
    // the one for striking second. They lie on the same spot and only the first starts visible, so
    // adding them the other way round would swap their meaning.
    first->AttackOrder.emplace_back(
        &Picture(Placed("First", firstBlock, {1, 0.5f}, {-12, 0}, {160, 56}), "Sprites/pvp_offence")->GameObject());
    first->AttackOrder.emplace_back(HiddenAtFirst(
        &Picture(Placed("Second", firstBlock, {1, 0.5f}, {-12, 0}, {160, 56}), "Sprites/pvp_deffence")->GameObject()));
}

// Both sides come from one builder, so a change to the panel reaches the player and the opponent
// alike.
void BuildReady(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* window = Stretched("Window", &root);
    Fill(window, Theme::Backdrop);
    TextAt("Title", window, {0.5f, 1}, {0, -14}, {400, 44}, 28, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_title"));
    BuildReadySide(window, 0);
    BuildReadySide(window, 1);
    // Between the team and start buttons: between the two panels it covered the opponent's
    // formation.
    Picture(Placed("Vs", window, {0.5f, 0}, {0, 10}, {90, 68}), "Sprites/pvp_vs");
    LabelButton<UIReadyPvP_Button_TeamSetting>("TeamSettingButton", window, {0, 0}, {16, 16}, {240, 64}, Theme::Slate,
                                               Text("ui_team_edit"), 20);
    LabelButton<UIReadyPvP_Button_BattleStart>("BattleStartButton", window, {1, 0}, {-16, 16}, {300, 64}, Theme::Fight,
                                               Text("ui_stage_start"), 24);
    // The button takes the top 12 + 52 = 64 of the window and the side panels begin at 70, so it
    // does not cover the enemy panel.
    auto* close = LabelButton<UIReadyPvP_Button_Close>("CloseButton", window, {1, 1}, {-12, -12}, {52, 52}, Theme::Slate,
                                                       "X", 24);
    (void)close;
}

// The result screens ------------------------------------------------------------------------------


GameObject* BigText(GameObject& root, const char* name, const char* key, engine::Color color)
{
    // The headline hangs on the root, beside the window and not in it. Hiding the window until the
    // reply arrives therefore does not hide the headline, which has to be controlled through the
    // object returned here.
    GameObject* title = Placed(name, &root, {0.5f, 1}, {0, -24}, {600, 90});
    engine::ui::Text* text = ui_template::Label(title, "Text", 64, TextAnchor::MiddleCenter);
    text->SetText(Text(key));
    text->SetColor(color);
    return title;
}

// Takes the base class, so the win and the loss screen get the same line and any code that knows
// only the base can fill it.
void BuildUserLine(UIPvPBattleResultBase& screen, GameObject* window)
{
    GameObject* o = Frame("BattleResultUserInfo", window, {0.5f, 0}, {0, 110}, {880, 120});
    auto* line = o->AddComponent<UIPvPBattleResultUserInfo>();
    screen.BattleResultUserInfo = line;
    line->MainImage = Picture(HiddenAtFirst(Placed("MainImage", o, {0, 0.5f}, {10, 0}, {100, 100})), "");
    // The prefix is a fixed label of its own, so UserLevel has to be given the bare number.
    TextAt("LevelTitle", o, {0, 1}, {124, -10}, {60, 30}, 18)->SetText("Lv.");
    line->UserLevel = TextAt("UserLevel", o, {0, 1}, {170, -10}, {80, 30}, 22);
    line->AddedExp = TextAt("AddedExp", o, {0, 1}, {260, -10}, {120, 30}, 20);
    line->ExpBar = StageProgressBar("ExpBar", o, {0, 0}, {124, 20}, {260, 14});
    line->RankGradeIcon = Picture(HiddenAtFirst(Placed("RankGradeIcon", o, {0, 0.5f}, {440, 0}, {90, 90})), "");
    line->RankGradeName = TextAt("RankGradeName", o, {0, 1}, {544, -16}, {320, 34}, 24);
    // Has to hold the rating together with its change, as in "1,520 (+12)".
    line->RankScore = TextAt("RankScore", o, {0, 0}, {544, 16}, {320, 36}, 26);
}

// Shared body of the two result screens. Screen chooses the component and win chooses the buttons,
// and nothing here ties the two together, so a caller has to pass a matching pair. The concrete
// type is returned so that the caller can add its own headline.
template <class Screen> Screen* BuildResult(GameObject& root, bool win)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    auto* screen = root.AddComponent<Screen>();
    GameObject* window = Stretched("Window", &root);
    // The result stands on its own backdrop, as the 3v3 result does: the arena lobby behind
    // it no longer shows through.
    Fill(window, Theme::Backdrop);
    // The screen keeps the window apart from the root so it can hide the content and still run and
    // receive messages itself.
    screen->Window = window;
    screen->BattleResultCharacterInfos = StageResultCharacterRow(window, {0, 90});
    BuildUserLine(*screen, window);
    // Starts hidden, since the events are not known until the answer to the event list request
    // arrives.
    GameObject* eventIcon = HiddenAtFirst(Placed("EventIcon", window, {1, 1}, {-20, -20}, {120, 44}));
    Picture(eventIcon, "Sprites/pvp_event_mark");
    screen->EventIcon = eventIcon;
    auto* ok = LabelButton<UIPvPBattleResult_Button_Ok>("OkButton", window, {1, 0}, {-20, 20}, {220, 64},
                                                        Theme::Blue, Text("ui_ok"), 24);
    // The screen holds the object rather than the button component, because it shows and hides it
    // as a whole. The same goes for StatisticsButton below.
    screen->OkButton = &ok->GameObject();
    if (win)
    {
        auto* stats = LabelButton<UIBattleStistics_Button>("StatisticsButton", window, {0, 0}, {20, 20}, {260, 64},
                                                            Theme::Slate, Text("ui_battle_staistics"), 20);
        // The win flag is a run-time value, so this branch is compiled for the loss screen as
        // well. The constexpr test drops the assignment there, and the field has to exist only in
        // the win screen.
        if constexpr (std::is_same_v<Screen, UIPvPBattleResultSuccess>)
            screen->StatisticsButton = &stats->GameObject();
    }
    else
    {
        // Takes the corner and size that the statistics button has on the win screen. The two are
        // never built together.
        auto* revenge = LabelButton<UIPvPBattleResult_Button_Revenge>(
            "RevengeButton", window, {0, 0}, {20, 20}, {260, 64}, Theme::Fight,
            Text("ui_revenge"), 20);
        Picture(Placed("CostIcon", &revenge->GameObject(), {1, 0.5f}, {-70, 0}, {22, 22}), "Sprites/icon_diamond");
        // No text is set here. The button fills in the price from the server settings, so a
        // changed price needs no change in the template.
        revenge->Cost = TextAt("Cost", &revenge->GameObject(), {1, 0.5f}, {-6, 0}, {60, 26}, 16, TextAnchor::MiddleRight);
    }
    return screen;
}

// The type and the flag both say win here. The headline is added last and so comes after the
// window among the root's children.
void BuildWin(GameObject& root)
{
    auto* screen = BuildResult<UIPvPBattleResultSuccess>(root, true);
    screen->WinText = BigText(root, "WinText", "ui_result_victory", Theme::GoldLight);
}

// The same body with the flag off, which brings the revenge button instead of the statistics.
void BuildLoss(GameObject& root)
{
    auto* screen = BuildResult<UIPvPBattleResultFailure>(root, false);
    screen->LoseText = BigText(root, "LoseText", "ui_result_defeat", Theme::Defeat);
}

// Common ground of the two popups: a dimmed root over the whole screen and a centred frame of the
// given size. It returns the frame to build in, while the popup's own component goes on the root.
GameObject* PopupFrame(GameObject& root, Vector2 size)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    return Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
}

// Lays out both outcomes of a grade change at once. The popup decides when it starts which of them
// to show.
void BuildGradePopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {560, 440});
    auto* popup = root.AddComponent<UIPvPBattleResultInfo>();
    popup->PvPRankGradeIcon1 = Picture(HiddenAtFirst(Placed("PvPRankGradeIcon1", frame, {0.5f, 1}, {0, -30}, {160, 160})), "");
    popup->PvPRankGradeIcon2 = Picture(HiddenAtFirst(Placed("PvPRankGradeIcon2", frame, {0, 1}, {20, -20}, {60, 60})), "");
    popup->PvPRankGradeName = TextAt("PvPRankGradeName", frame, {0.5f, 1}, {0, -200}, {500, 44}, 28, TextAnchor::MiddleCenter);
    // GradeUp and GradeDown share one place and both start hidden, so nothing wrong shows before
    // the grades have been compared. Exactly one is switched on afterwards.
    popup->GradeUp = HiddenAtFirst(Placed("GradeUp", frame, {0.5f, 1}, {0, -250}, {300, 50}));
    Picture(popup->GradeUp.Get(), "Sprites/pvp_grade_up");
    popup->GradeDown = HiddenAtFirst(Placed("GradeDown", frame, {0.5f, 1}, {0, -250}, {300, 50}));
    Picture(popup->GradeDown.Get(), "Sprites/pvp_grade_down");
    // Visible from the beginning, unlike GradeReward, which covers the same rectangle. Showing the
    // reward line means hiding this one.
    popup->GradeUpInfo = Placed("GradeUpInfo", frame, {0.5f, 1}, {0, -310}, {500, 40});
    TextAt("Text", popup->GradeUpInfo.Get(), {0.5f, 0.5f}, {0, 0}, {500, 40}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp_grade_change"));
    popup->GradeReward = HiddenAtFirst(Placed("GradeReward", frame, {0.5f, 1}, {0, -310}, {500, 40}));
    LabelButton<UIPvPBattleResultInfo_Button_Close>("CloseButton", frame, {0.5f, 0}, {0, 20}, {200, 56},
                                                    Theme::Blue, Text("ui_ok"), 22);
}

// Builds the weekly popup with its grade, four figures and a row of reward slots. All of it is
// laid out empty and filled when the weekly message arrives.
void BuildWeeklyPopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {760, 520});
    auto* popup = root.AddComponent<UIPvPBattleResultWeekly>();
    TextAt("Title", frame, {0.5f, 1}, {0, -10}, {700, 44}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_weekly_result"));
    popup->PvPRankGradeIcon1 = Picture(HiddenAtFirst(Placed("PvPRankGradeIcon1", frame, {0, 1}, {30, -70}, {140, 140})), "");
    popup->PvPRankGradeIcon2 = Picture(HiddenAtFirst(Placed("PvPRankGradeIcon2", frame, {1, 1}, {-20, -20}, {50, 50})), "");
    popup->PvPRankGradeName = TextAt("PvPRankGradeName", frame, {0, 1}, {30, -220}, {200, 36}, 24, TextAnchor::MiddleCenter);
    // The names run parallel to the fields in the next line. An entry moved in only one of the two
    // lists would put a figure under the wrong name.
    const char* labels[] = {"BeforeRanking", "Ranking", "BeforeScore", "Score"};
    engine::Ref<engine::ui::Text>* fields[] = {&popup->BeforeRanking, &popup->Ranking, &popup->BeforeScore, &popup->Score};
    // Fills two columns row by row: i % 2 gives the column and i / 2 the row. Entries 0 to 3 land
    // at (260, -90), (500, -90), (260, -150) and (500, -150), so the former and the present
    // ranking stand side by side with the scores below them.
    for (int i = 0; i < 4; ++i)
        *fields[i] = TextAt(labels[i], frame, {0, 1}, {260.0f + 240.0f * static_cast<float>(i % 2), -90.0f - 60.0f * static_cast<float>(i / 2)},
                            {220, 40}, 24);
    GameObject* rewards = Placed("RewardSlots", frame, {0.5f, 0}, {0, 100}, {700, 110});
    // One slot for each of the six reward entries a grade row can have.
    for (int i = 0; i < 6; ++i)
    {
        GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", rewards);
        // A slot that cannot be built is left out, so RewardSlots may hold fewer than six. Code
        // that fills it has to go by its size.
        if (o == nullptr)
            continue;
        RectTransform& rect = RectTransform::Of(*o);
        // Anchored to the left edge, so the positions simply count up from there: the first slot
        // is at 0 and the sixth at 5 * 116 = 580, inside the row's width of 700.
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({116.0f * static_cast<float>(i), 0});
        // Hidden until the popup has a reward for it. A grade without a table row therefore shows
        // an empty row rather than blank slots.
        o->SetActive(false);
        popup->RewardSlots.emplace_back(o->GetComponent<UICommonRewardSlot>());
    }
    LabelButton<UIPvPBattleResultWeekly_Button_Close>("CloseButton", frame, {0.5f, 0}, {0, 20}, {200, 56},
                                                      Theme::Blue, Text("ui_ok"), 22);
}

} // namespace

// Has to run before any of these screens is instantiated, since they are looked up by these exact
// names. Only the builders are handed over here; the nested team row and reward slots are looked
// up when a screen is built, so they may be registered later than this.
void RegisterPvPBattleTemplates()
{
    engine::Templates::Register("UI/UIPVP3vs3_Loading", BuildLoading);
    engine::Templates::Register("UI/UIReadyPvP", BuildReady);
    engine::Templates::Register("UI/UIPvPBattleResult_Success", BuildWin);
    engine::Templates::Register("UI/UIPvPBattleResult_Failure", BuildLoss);
    engine::Templates::Register("UI/UIPvPBattleResult_Info", BuildGradePopup);
    engine::Templates::Register("UI/UIPvPBattleResult_Weekly", BuildWeeklyPopup);
    // Registers the 3v3 templates along with these, so one call covers both kinds of battle.
    RegisterPvP3vs3BattleTemplates();
}
