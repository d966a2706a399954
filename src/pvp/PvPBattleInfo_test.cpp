// The arena battle's opening banner, team health bars and clock: the banners and the first
// turn per battle kind and power, the opening steps in order (no season passive in 3v3), a
// battle that starts without its figures, the clock's text, and bars that follow the teams'
// hit points (within none and whole) twice a second of game time and stop while the game is
// paused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/TimeManager.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "core/Type_Attribution.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPSeasonInfo.h"
#include "pvp/PvPBattleFixture.h"
#include "pvp/PvPBattleHud.h"
#include "pvp/UIPvPBattleBattleInfo.h"
#include "pvp/UIPvPBattleTeamHpBar.h"
#include "pvp/UIPvPBattleTeamHpInfo.h"

namespace
{

using namespace pvp_testing;

// The banner's and the announcement's animations, each a quarter of a second.
constexpr const char* BannerFigure = R"({"bones": [{"name": "root"}], "animations": [
    {"name": "ui_fight", "duration": 0.25}, {"name": "ui_vs", "duration": 0.25},
    {"name": "ui_round_1", "duration": 0.25}, {"name": "ui_round_2", "duration": 0.25},
    {"name": "ui_round_3", "duration": 0.25}]})";
constexpr const char* TurnFigure = R"({"bones": [{"name": "root"}], "animations": [
    {"name": "my_turn", "duration": 0.25}, {"name": "enemy_turn", "duration": 0.25}]})";

class PvPBattleInfoTest : public PvPLobbyTest
{
protected:
    PvPBattleInfoTest()
    {
        bus = Record({M::Evnet_Battle_TurnDecision, M::Call_Battle_ActionReadyLeaderSkill,
                      M::Call_Battle_ActionLeaderSkill, M::Call_Battle_RandomShowMegaphone,
                      M::Call_BattlePvP_ActionPvPPassive, M::Event_Battle_ValkyrieTeamAppearance,
                      M::Event_PvPBattle_FirstUIDirection_End, M::Event_Battle_Encounter, M::Call_Battle_FirstCardIssue,
                      M::Call_Battle_ShowCharacterInfoBar});
        Open();
    }
    ~PvPBattleInfoTest() override
    {
        TimeManager::SetNormal();
        UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Play);
    }

    /// The ready record of a 1v1 battle against an opponent of `enemyPower`, or of a 3v3 match
    /// whose three rounds are the player's attack team against such an opponent.
    std::shared_ptr<Msg_BattlePvPReady> Ready(bool match, int32_t enemyPower)
    {
        auto ready = std::make_shared<Msg_BattlePvPReady>();
        ready->UserData = player;
        ready->AllyUserName = "<b>Me</b>";
        ready->EnemyUserName = "Rival";
        ready->PvP3vs3 = match;
        const auto enemy = pvp_ready::EnemyTeam(Data_PvPEnemy(Opponent("e", enemyPower)));
        if (match)
            for (int i = 0; i < 3; ++i)
            {
                ready->PvP3vs3AllyTeams.push_back(player->PvPData()->AttackTeam);
                ready->PvP3vs3EnemyTeams.push_back(pvp_ready::EnemyTeam(Data_PvPEnemy(Opponent("e", enemyPower))));
            }
        else
        {
            ready->AllyTeamData = player->PvPData()->AttackTeam;
            ready->EnemyTeamData = enemy;
        }
        return ready;
    }

    /// A banner with its two figures (none when `figures` is off), each logging the
    /// animations it starts.
    UIPvPBattleBattleInfo* Banner(bool figures)
    {
        engine::GameObject* o = engine::GameObject::Create("UIPvPBattleBattleInfo", canvasObject);
        o->SetActive(false);
        auto* banner = o->AddComponent<UIPvPBattleBattleInfo>();
        banner->BattleInfo = engine::GameObject::Create("BattleInfo", o);
        banner->Fx = engine::GameObject::Create("Fx", o);
        if (figures)
        {
            const auto figure = [&](const char* name, engine::GameObject* parent, const char* json) {
                auto* f = engine::GameObject::Create(name, parent)->AddComponent<engine::skeleton::SkeletonGraphic>();
                f->Initialize(engine::skeleton::SkeletonData::Parse(name, json));
                f->GetAnimationState()->AddStartListener(
                    [this](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
                        played.push_back(entry->AnimationName());
                    });
                return f;
            };
            banner->SkeletonGraphic = figure("SkeletonGraphic", banner->BattleInfo.Get(), BannerFigure);
            banner->TurnDirection = figure("TurnDirection", o, TurnFigure);
        }
        o->SetActive(true);
        return banner;
    }

    /// `team` with 1000 hit points per heroine, each at `share` of them.
    static void SetShare(const Data_Team_Heroine& team, float share)
    {
        for (const auto& heroine : team.Valkyries())
        {
            if (!heroine)
                continue; // an empty slot
            heroine->SetCurrentStat(Type_Attribution::HP, 1000);
            heroine->CurrentHp = static_cast<int32_t>(1000.0f * share);
        }
    }
    /// The player's attack team, each heroine at `share` of her hit points.
    void SetShare(float share) { SetShare(*player->PvPData()->AttackTeam, share); }

    /// The messages sent after the banner, by id, from the turn decision on.
    std::vector<M> Sent() const { return bus->Ids(); }

    BusRecorder* bus = nullptr;
    std::vector<std::string> played;
};

TEST_F(PvPBattleInfoTest, BannersFirstTurnAndTheOpeningStepsInOrder)
{
    struct Case
    {
        const char* what;
        bool match;
        int round;          // the round index of a 3v3 match
        int32_t powerDelta; // the opponent's power against the player's
        bool figures;
        bool allyTurn;
        std::vector<std::string> played;
    };
    const std::vector<M> steps1v1 = {M::Evnet_Battle_TurnDecision,
                                     M::Call_Battle_ActionReadyLeaderSkill,
                                     M::Call_Battle_ActionLeaderSkill,
                                     M::Call_Battle_RandomShowMegaphone,
                                     M::Call_BattlePvP_ActionPvPPassive,
                                     M::Event_Battle_ValkyrieTeamAppearance,
                                     M::Event_PvPBattle_FirstUIDirection_End,
                                     M::Event_Battle_Encounter,
                                     M::Call_Battle_FirstCardIssue,
                                     M::Call_Battle_ShowCharacterInfoBar};
    std::vector<M> steps3v3 = steps1v1;
    std::erase(steps3v3, M::Call_BattlePvP_ActionPvPPassive);
    const int32_t own = player->PvPData()->AttackTeam->Power();
    ASSERT_GT(own, 1);
    const Case cases[] = {
        {"1v1, equal power: the player first", false, 0, 0, true, true, {"ui_fight", "my_turn"}},
        {"1v1, stronger opponent", false, 0, 1, true, false, {"ui_fight", "enemy_turn"}},
        {"1v1, weaker opponent", false, 0, -1, true, true, {"ui_fight", "my_turn"}},
        {"3v3 round 1", true, 0, 0, true, true, {"ui_vs", "ui_round_1", "my_turn"}},
        {"3v3 round 2, stronger opponent", true, 1, 1, true, false, {"ui_vs", "ui_round_2", "enemy_turn"}},
        {"3v3 round 3", true, 2, -1, true, true, {"ui_vs", "ui_round_3", "my_turn"}},
        {"1v1 without figures still starts", false, 0, 0, false, true, {}},
        {"3v3 without figures still starts", true, 1, 1, false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(c.round));
        played.clear();
        UIPvPBattleBattleInfo* banner = Banner(c.figures);
        EXPECT_FALSE(banner->BattleInfo->ActiveSelf());
        EXPECT_FALSE(banner->Fx->ActiveSelf());
        Send(M::Call_PvPBattle_Ready, engine::Payload(Ready(c.match, own + c.powerDelta)));
        bus->Clear();
        Send(M::Call_PvPBattle_FirstUIDirection);
        if (c.figures)
        {
            EXPECT_TRUE(banner->BattleInfo->ActiveSelf());
            EXPECT_TRUE(banner->Fx->ActiveSelf());
            EXPECT_TRUE(Sent().empty()) << "nothing before the banner has played";
        }
        RunFrames(90);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(Sent(), c.match ? steps3v3 : steps1v1);
        ASSERT_FALSE(bus->Messages().empty());
        EXPECT_EQ(bus->Messages().front().data.ValueOr<bool>(!c.allyTurn), c.allyTurn);
        if (!c.match)
            for (const auto& m : bus->Messages())
                if (m.id == M::Call_BattlePvP_ActionPvPPassive)
                    EXPECT_EQ(m.data.As<Data_PvPSeasonInfo>(), player->PvPSeasonInfo());
        EXPECT_FALSE(banner->BattleInfo->ActiveSelf());
        EXPECT_FALSE(banner->Fx->ActiveSelf());
        if (banner->TurnDirection)
            EXPECT_FALSE(banner->TurnDirection->GameObject().ActiveSelf());

        // The opening runs once per scene.
        bus->Clear();
        Send(M::Call_PvPBattle_FirstUIDirection);
        RunFrames(90);
        EXPECT_TRUE(Sent().empty());
        engine::GameObject::Destroy(&banner->GameObject());
        RunFrames(1);
    }
}

// The turn decision comes when the banner has played, the opening steps only when the turn
// announcement has played too.
TEST_F(PvPBattleInfoTest, TheTurnDecisionWaitsForTheBannerAndTheStepsForTheAnnouncement)
{
    UIPvPBattleBattleInfo* banner = Banner(true);
    Send(M::Call_PvPBattle_Ready, engine::Payload(Ready(false, 1)));
    bus->Clear();
    Send(M::Call_PvPBattle_FirstUIDirection);
    ASSERT_TRUE(RunUntil(60, [&] { return !Sent().empty(); }));
    EXPECT_EQ(Sent(), std::vector<M>{M::Evnet_Battle_TurnDecision});
    EXPECT_FALSE(banner->BattleInfo->ActiveSelf());
    EXPECT_TRUE(banner->TurnDirection->GameObject().ActiveSelf());
    EXPECT_EQ(banner->TurnDirection->CurrentAnimationName(), "my_turn");
    ASSERT_TRUE(RunUntil(60, [&] { return Sent().size() > 1; }));
    EXPECT_EQ(Sent().back(), M::Call_Battle_ShowCharacterInfoBar) << "all the steps go out in one frame";
}

TEST_F(PvPBattleInfoTest, TheClockShowsMinutesAndSecondsFromTheEncounter)
{
    PvPBattleHud::Build(*canvasObject);
    auto* clock = canvasObject->GetComponentInChildren<UIPvPBattleTeamHpInfo>(true);
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->VS->ActiveSelf());
    EXPECT_EQ(clock->Time->GetText(), "");
    Send(M::Event_Battle_Encounter);
    EXPECT_TRUE(clock->VS->ActiveSelf());
    EXPECT_EQ(clock->Time->GetText(), "00:00");
    const std::pair<int32_t, const char*> cases[] = {{5, "00:05"}, {59, "00:59"}, {60, "01:00"},
                                                     {125, "02:05"}, {3599, "59:59"}, {3600, "60:00"}};
    for (const auto& [seconds, shown] : cases)
    {
        Send(M::Event_PvPBattle_UpdatePlayTime, engine::Payload(seconds));
        EXPECT_EQ(clock->Time->GetText(), shown) << seconds;
    }
}

TEST_F(PvPBattleInfoTest, TheBarsAndTheClockMakeWayForTheResult)
{
    // The result screens are dimmed, not opaque: the pieces over the battle go when the
    // result record comes, so that the clock, the versus mark and the bars' ends do not show
    // over the result.
    PvPBattleHud::Build(*canvasObject);
    engine::GameObject* hud = canvasObject->Find(PvPBattleHud::CanvasName);
    ASSERT_NE(hud, nullptr);
    Send(M::Event_Battle_Encounter);
    EXPECT_TRUE(hud->ActiveInHierarchy());
    Send(M::Event_PvPBattle_GameResult_Info, engine::Payload(std::make_shared<Msg_PvPBattleResultInfo>()));
    EXPECT_FALSE(hud->ActiveInHierarchy());
}

class PvPTeamHpBarTest : public PvPBattleInfoTest
{
protected:
    PvPTeamHpBarTest()
    {
        PvPBattleHud::Build(*canvasObject);
        for (auto* bar : canvasObject->GetComponentsInChildren<UIPvPBattleTeamHpBar>(true))
            (bar->Ally ? ally : enemy) = bar;
    }
    static float Width(const UIPvPBattleTeamHpBar* bar)
    {
        return engine::ui::RectTransform::Of(*bar->HpBar.Get()).SizeDelta().x;
    }

    UIPvPBattleTeamHpBar* ally = nullptr;
    UIPvPBattleTeamHpBar* enemy = nullptr;
};

TEST_F(PvPTeamHpBarTest, HiddenUntilTheEncounterThenTheTeamsShareAtOnce)
{
    ASSERT_NE(ally, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_GT(ally->BarWidth(), 0.0f);
    EXPECT_FALSE(ally->Window->ActiveSelf());
    EXPECT_FLOAT_EQ(Width(ally), 0.0f);
    SetShare(0.5f);
    auto ready = Ready(false, 10);
    SetShare(*ready->EnemyTeamData, 1.0f);
    Send(M::Call_PvPBattle_Ready, engine::Payload(ready));
    EXPECT_EQ(ally->UserName->GetText(), "<b>Me</b>") << "a player's name as it stands";
    EXPECT_EQ(enemy->UserName->GetText(), "Rival");
    EXPECT_FALSE(ally->Window->ActiveSelf());

    Send(M::Event_Battle_Encounter);
    EXPECT_TRUE(ally->Window->ActiveSelf());
    EXPECT_TRUE(enemy->Window->ActiveSelf());
    EXPECT_NEAR(Width(ally), 0.5f * ally->BarWidth(), 1.0f) << "no grow from the full width";
    EXPECT_NEAR(Width(enemy), enemy->BarWidth(), 1.0f);
}

// The bar follows the hit points every half second of game time: not sooner, and not at all
// while the game is paused.
TEST_F(PvPTeamHpBarTest, TheBarsFollowTwiceASecondOfGameTimeAndStopWhilePaused)
{
    SetShare(1.0f);
    Send(M::Call_PvPBattle_Ready, engine::Payload(Ready(false, 10)));
    Send(M::Event_Battle_Encounter);
    ASSERT_NEAR(Width(ally), ally->BarWidth(), 1.0f);

    SetShare(0.25f);
    RunFrames(15); // a quarter of a second
    EXPECT_NEAR(Width(ally), ally->BarWidth(), 1.0f);
    RunFrames(30);
    EXPECT_NEAR(Width(ally), 0.25f * ally->BarWidth(), 1.0f);

    TimeManager::Pause();
    SetShare(0.0f);
    RunFrames(300);
    EXPECT_NEAR(Width(ally), 0.25f * ally->BarWidth(), 1.0f) << "paused";
    TimeManager::Resume();
    RunFrames(45);
    EXPECT_NEAR(Width(ally), 0.0f, 0.01f);
}

// A team whose heroines have no hit points, or one driven below zero, gives an empty or a
// bounded bar, never an endless or a negative one; a bar without a team is empty.
TEST_F(PvPTeamHpBarTest, TheShareStaysBetweenNoneAndWhole)
{
    EXPECT_FLOAT_EQ(ally->Fraction(), 0.0f) << "no team yet";
    struct Case
    {
        const char* what;
        int32_t maxHp;
        int32_t currentHp;
        float share;
    };
    const Case cases[] = {
        {"no hit points at all", 0, 0, 0.0f},
        {"below zero", 1000, -500, 0.0f},
        {"above the maximum", 1000, 1500, 1.0f},
        {"a third", 900, 300, 1.0f / 3.0f},
    };
    Send(M::Call_PvPBattle_Ready, engine::Payload(Ready(false, 10)));
    for (const Case& c : cases)
    {
        for (const auto& heroine : player->PvPData()->AttackTeam->Valkyries())
            if (heroine)
            {
                heroine->SetCurrentStat(Type_Attribution::HP, c.maxHp);
                heroine->CurrentHp = c.currentHp;
            }
        EXPECT_NEAR(ally->Fraction(), c.share, 0.001f) << c.what;
    }
}

// In a 3v3 round the bars show the round's teams, by the round index.
TEST_F(PvPTeamHpBarTest, A3v3RoundShowsTheRoundsTeams)
{
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(2));
    auto ready = Ready(true, 10);
    ready->PvP3vs3AllyTeams[0] = ready->PvP3vs3AllyTeams[1] = nullptr;
    ready->PvP3vs3EnemyTeams[0] = ready->PvP3vs3EnemyTeams[1] = nullptr;
    SetShare(0.5f);
    SetShare(*ready->PvP3vs3EnemyTeams[2], 0.25f);
    Send(M::Call_PvPBattle_Ready, engine::Payload(ready));
    Send(M::Event_Battle_Encounter);
    EXPECT_NEAR(ally->Fraction(), 0.5f, 0.01f);
    EXPECT_NEAR(enemy->Fraction(), 0.25f, 0.01f);
}

} // namespace
