// The arena battle: its spawner, turn driver, staging and scene, including the 3v3 rounds kept
// in the hand-over store.

#include <gtest/gtest.h>

#include "battle/BattleCharacterTeam_Enemy.h"
#include "battle/BattleCharacterController_PvP.h"
#include "battle/BattlePvPController.h"
#include "battle/BattlePvPDirectionController.h"
#include "battle/BattlePvPScene.h"
#include "battle/BattleStatisticsController.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/TimeManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/UserInfo.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using Key = UIStateInfoManager::Key;
using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

// Puts the arena's spawner in place of the stage's and gives the derived fixtures builders for
// ready records and readers for the recorded messages. The spawner is wired to both teams before a
// test sends the ready record.
class PvPTest : public BattleSceneTest
{
protected:
    PvPTest()
    {
        // The store is a process-wide singleton. A round index or win flag left by another test
        // would change which teams are spawned and who wins.
        UIStateInfoManager::Instance().Clear();
        // The fixture's stage spawner would answer the arena's deaths too.
        registry->GameObject().Destroy();
        // Gives the destruction a frame to complete before the arena's registry takes over.
        RunFrames(1);
        pvp = engine::GameObject::Create("PvPRegistry")->AddComponent<BattleCharacterController_PvP>();
        enemyTeam = MakeTeam<BattleCharacterTeam_Enemy>("EnemyTeam");
        pvp->Ally = allyTeam;
        pvp->Enemy = enemyTeam;
    }
    ~PvPTest() override
    {
        UIStateInfoManager::Instance().Clear();
        // A result pauses the game time; without this reset the pause would carry over into the
        // next test.
        TimeManager::SetOrigin();
    }

    /// The opponent's team of heroine models 30 + i for the given HP (0: an empty slot).
    std::shared_ptr<Data_Team_Enemy> EnemyTeamOf(std::vector<int32_t> hps, int32_t power = 100)
    {
        // Reuses the builder for the player's teams and copies its heroines, so both sides are
        // described by the same HP lists. The leader 30 is the model of slot 0.
        const auto team = Team(std::move(hps));
        return std::make_shared<Data_Team_Enemy>(30, 1, 1,
                                                 std::make_shared<const Data_Team_Heroine::ValkyrieList>(
                                                     team->Valkyries()),
                                                 power);
    }
    // The 3v3 switch is left at its default, so the spawner takes the two teams set here and
    // ignores any round index in the store.
    std::shared_ptr<Msg_BattlePvPReady> OneOnOne(std::vector<int32_t> allies, std::vector<int32_t> enemies)
    {
        auto ready = std::make_shared<Msg_BattlePvPReady>();
        ready->EnemyUserID = "rival";
        ready->AllyTeamData = Team(std::move(allies));
        ready->EnemyTeamData = EnemyTeamOf(std::move(enemies));
        return ready;
    }
    // A group the spawner does not know gives an empty list, so a test fails on a count or a name
    // instead of on an empty optional.
    std::vector<BattleCharacter*> Units(int32_t group) const
    {
        return pvp->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{});
    }
    // The names carry the slot number, so a comparison checks the side, the order and the skipped
    // slots together. HP of 900, 0, 900 gives Ally0 and Ally2.
    std::vector<std::string> Names(int32_t group) const
    {
        std::vector<std::string> names;
        for (BattleCharacter* unit : Units(group))
            names.push_back(unit->GameObject().Name());
        return names;
    }
    // Returns the names in the order they were pushed. It sees messages whose ID was given to
    // Record, so a test that skips that step gets an empty list.
    std::vector<std::string> PushedWindows() const
    {
        std::vector<std::string> names;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_Push)
                if (const std::string* name = m.data.As<std::string>())
                    names.push_back(*name);
        return names;
    }
    // Looks inside the wrapped deliveries for the given inner message. A match whose payload has
    // another type still adds a null entry, so the size counts deliveries and callers check the
    // pointer separately.
    template <typename T> std::vector<std::shared_ptr<T>> AfterPush(ID inner) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_MessageAfterPush)
                if (const auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == inner)
                    out.push_back(delivery->SendMessageData.As<T>());
        return out;
    }

    BattleCharacterController_PvP* pvp = nullptr;
    BattleCharacterTeam_Enemy* enemyTeam = nullptr;
};

// Both sides come from the record: slot order, empty slots skipped, groups 2 and 4; a 3v3
// round takes the teams at its index. Only the death that leaves a side empty reports it.
TEST_F(PvPTest, SpawnerCreatesBothSidesAndReportsTheSideWipedOut)
{
    Record({ID::Event_Battle_CreatedAlly, ID::Event_Battle_CreatedEnemy, ID::Event_Battle_AllEnemyDead,
            ID::Event_Battle_AllValkyrieDead});
    // The empty middle slot shows that units keep their slot number instead of being renumbered.
    Send(ID::Call_PvPBattle_Ready, engine::Payload(OneOnOne({900, 0, 900}, {800, 800})));
    RunFrames(1);
    EXPECT_EQ(Names(CharacterGroupID::Ally), (std::vector<std::string>{"Ally0", "Ally2"}));
    EXPECT_EQ(Names(CharacterGroupID::Enemy), (std::vector<std::string>{"Enemy0", "Enemy1"}));
    EXPECT_EQ(recorder->Count(ID::Event_Battle_CreatedAlly), 2u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_CreatedEnemy), 2u);
    for (BattleCharacter* unit : Units(CharacterGroupID::Enemy))
    {
        EXPECT_EQ(unit->GroupID, CharacterGroupID::Enemy);
        EXPECT_EQ(unit->EnemyGroupIDFlag, CharacterGroupID::Ally);
    }

    const std::vector<BattleCharacter*> enemies = Units(CharacterGroupID::Enemy);
    // One of two enemies falls, so the side still stands and no report may come. The second death
    // then has to produce exactly one.
    Send(ID::Event_Battle_DeadEnemy, BattleCharacter::ToPayload(enemies[0]));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllEnemyDead), 0u);
    Send(ID::Event_Battle_DeadEnemy, BattleCharacter::ToPayload(enemies[1]));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllEnemyDead), 1u);
    // The wiped-out side alone is reported; the allies have lost nobody.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_AllValkyrieDead), 0u);
}

// The opponent's heroines stand at the mirror image of their formation, facing the player's.
TEST_F(PvPTest, TheOpponentsTeamStandsMirrored)
{
    // The gap in slot 2 makes the ally check depend on the slot and not on the position in the
    // list: the third ally belongs at slot 3.
    Send(ID::Call_PvPBattle_Ready, engine::Payload(OneOnOne({900, 900, 0, 900}, {800, 800, 800})));
    RunFrames(1);
    ASSERT_EQ(Units(CharacterGroupID::Ally).size(), 3u);
    ASSERT_EQ(Units(CharacterGroupID::Enemy).size(), 3u);
    // The last argument asks for the mirrored formation, so the two calls differ in the side they
    // check and in that flag.
    ExpectAtTheirSlots(Units(CharacterGroupID::Ally), *allyTeam, false);
    ExpectAtTheirSlots(Units(CharacterGroupID::Enemy), *enemyTeam, true);
}

TEST_F(PvPTest, SpawnerFightsTheTeamsOfTheRoundBeingPlayed)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->PvP3vs3 = true;
    // The team sizes are 1, 3, 2 against 1, 2, 3, so each index has its own pair. Finding 3 allies
    // and 2 enemies can only mean index 1 on both sides.
    ready->PvP3vs3AllyTeams = {Team({900}), Team({900, 900, 900}), Team({900, 900})};
    ready->PvP3vs3EnemyTeams = {EnemyTeamOf({800}), EnemyTeamOf({800, 800}), EnemyTeamOf({800, 800, 800})};
    // Must be stored before the ready record is sent, because the spawner looks the round up when
    // it picks the teams.
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(1));
    Send(ID::Call_PvPBattle_Ready, engine::Payload(ready));
    RunFrames(1);
    EXPECT_EQ(Units(CharacterGroupID::Ally).size(), 3u);
    EXPECT_EQ(Units(CharacterGroupID::Enemy).size(), 2u);
    // Compares pointers: the spawner has to hand out the very team of the record, not an equal
    // copy.
    EXPECT_EQ(pvp->AllyTeamData(), ready->PvP3vs3AllyTeams[1]);
    EXPECT_EQ(pvp->EnemyTeamData(), ready->PvP3vs3EnemyTeams[1]);
}

class PvPControllerTest : public PvPTest
{
protected:
    // The controller is linked to the spawner and recording starts before the ready record goes
    // out, so the phase number sent in response is already among the messages when a test begins.
    PvPControllerTest()
    {
        controller = engine::GameObject::Create("PvPController")->AddComponent<BattlePvPController>();
        controller->CharacterController = pvp;
        Record({ID::Call_PvPBattle_BuffDirection, ID::Call_PvPBattle_BuffApply, ID::Event_Battle_UpdateTurn,
                ID::Event_Battle_BeginCardIssue, ID::Event_PvPBattle_PhaseNumber});
        Send(ID::Call_PvPBattle_Ready, engine::Payload(OneOnOne({900, 900}, {800, 800})));
        RunFrames(2);
        // The fixture's models have no stat rows, so the formation debuff's refill emptied them.
        for (int32_t group : {CharacterGroupID::Ally, CharacterGroupID::Enemy})
            for (BattleCharacter* unit : Units(group))
                unit->Data()->CurrentHp = 900;
    }
    /// Begins team turns until `turn` have begun, then ends it for `group`.
    void EndTeamTurn(int32_t turn, int32_t group)
    {
        // The turn counter is only moved forward here. A test that uses several turns must list
        // them in rising order, since an earlier turn would begin nothing and end the current one
        // instead.
        while (controller->Turn() < turn)
            Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(group));
        // Drops what the begun turns sent, so the counts that follow belong to this turn end
        // alone. Anything recorded earlier must be checked before the call.
        recorder->Clear();
        Send(ID::Event_Battle_EndTeamTurn, engine::Payload(group));
        RunFrames(1);
    }
    // Joins condition and unit as in pvpdot20@Ally0, in the order sent, so one comparison covers
    // the turn number, the targets and their sequence.
    std::vector<std::string> DotNames() const
    {
        std::vector<std::string> names;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_PvPBattle_BuffApply)
                if (const auto dot = m.data.As<Msg_BattleCharacterCondition_Dot>())
                    names.push_back(dot->ConditionName + "@" + dot->Target->GameObject().Name());
        return names;
    }

    BattlePvPController* controller = nullptr;
};

// The damage over time comes after team turns 20, 25, 30, …: the deal waits for the notice's
// end; every other turn deals at once. The deal names the group whose turn ended, 1 s later.
TEST_F(PvPControllerTest, DamageOverTimeTurnsHoldTheDealUntilTheNoticeEnds)
{
    struct Case
    {
        int32_t turn;
        bool dot;
    };
    // Turns 19, 21 and 24 sit right beside the turns that deal damage, which would expose a
    // boundary that is off by one. The order rises because EndTeamTurn cannot go back.
    for (const Case c : {Case{19, false}, Case{20, true}, Case{21, false}, Case{24, false}, Case{25, true},
                         Case{30, true}})
    {
        SCOPED_TRACE(c.turn);
        EndTeamTurn(c.turn, CharacterGroupID::Enemy);
        EXPECT_EQ(recorder->Count(ID::Call_PvPBattle_BuffDirection), c.dot ? 1u : 0u);
        EXPECT_EQ(recorder->Count(ID::Event_Battle_UpdateTurn), c.dot ? 0u : 1u);
        if (c.dot)
        {
            // The notice is still running, so no unit may have received the condition yet.
            EXPECT_TRUE(DotNames().empty());
            Send(ID::Event_PvPBattle_EndBuffDirection);
            RunFrames(1);
            const std::string name = "pvpdot" + std::to_string(c.turn);
            EXPECT_EQ(DotNames(), (std::vector<std::string>{name + "@Ally0", name + "@Ally1", name + "@Enemy0",
                                                            name + "@Enemy1"}));
            EXPECT_EQ(recorder->Count(ID::Event_Battle_UpdateTurn), 1u);
        }
        // Together with the frame already run this is 56 frames, about 0.93 s, still short of the
        // one-second wait. The next 10 bring it to 1.1 s, where the deal must have been sent.
        RunFrames(55);
        EXPECT_EQ(recorder->Count(ID::Event_Battle_BeginCardIssue), 0u);
        RunFrames(10);
        ASSERT_EQ(recorder->Count(ID::Event_Battle_BeginCardIssue), 1u);
        // The deal is the last message recorded. The fallback 0 is neither group, so a missing
        // payload cannot pass for the enemy's number.
        EXPECT_EQ(recorder->Messages().back().data.ValueOr<int32_t>(0), CharacterGroupID::Enemy);
    }
}

// The condition is the arena's: value 1000, stacking, no switch, no end, no start text; a unit
// at 0 HP that is not yet dead is passed over.
TEST_F(PvPControllerTest, DamageOverTimeSkipsUnitsAtZeroHp)
{
    BattleCharacter* fallen = Units(CharacterGroupID::Enemy)[0];
    // Sets the HP directly, without going through a death, to reach the state between losing the
    // last HP and being marked dead. The assertion below guards that premise.
    fallen->Data()->CurrentHp = 0;
    ASSERT_FALSE(fallen->IsDead);
    EndTeamTurn(20, CharacterGroupID::Ally);
    Send(ID::Event_PvPBattle_EndBuffDirection);
    RunFrames(1);
    EXPECT_EQ(DotNames(), (std::vector<std::string>{"pvpdot20@Ally0", "pvpdot20@Ally1", "pvpdot20@Enemy1"}));
    std::shared_ptr<Msg_BattleCharacterCondition_Dot> dot;
    // Keeps the first condition found; the fields checked below are read from that one.
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Call_PvPBattle_BuffApply && !dot)
            dot = m.data.As<Msg_BattleCharacterCondition_Dot>();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->ConditionType, Type_Condition::pvp_dot);
    EXPECT_EQ(dot->Value, 1000);
    EXPECT_TRUE(dot->Overlap);
    EXPECT_FALSE(dot->Switch);
    EXPECT_EQ(dot->Turn, -1);
    EXPECT_FALSE(dot->StartStringKey.has_value());
    // The unit is its own caster, so the damage is not credited to anyone on the other side.
    EXPECT_EQ(dot->Caster.Get(), dot->Target.Get());
}

// The turn ends pass on inside the call that announced them, not a frame later.
TEST_F(PvPControllerTest, TurnEndsPassOnAtOnce)
{
    Record({ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamTurn});
    // No frame runs between the send and the check, so a posted message would not be counted yet.
    // The 7 has no meaning beyond being recognisable when it is passed on.
    Send(ID::Event_Battle_EndTurnReady, engine::Payload(7));
    ASSERT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), 7);
    Send(ID::Event_Battle_EndTeamTurnReady, engine::Payload(CharacterGroupID::Enemy));
    ASSERT_EQ(recorder->Count(ID::Event_Battle_EndTeamTurn), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), CharacterGroupID::Enemy);
}

TEST_F(PvPControllerTest, FinishedBattleDealsNoMoreAndSkipLosesTheRound)
{
    // Comes first because EndTeamTurn below clears the recorder, and the phase number was sent
    // while the fixture was being built.
    EXPECT_EQ(recorder->Count(ID::Event_PvPBattle_PhaseNumber), 1u);
    Record({ID::Event_Battle_GameResult_Failure, ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamTurn});
    Send(ID::Event_Battle_EndTurnReady, engine::Payload(7));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Event_Battle_EndTurn), 1u);
    // Finishes the battle before the next team turn ends. From here on, neither the turn update
    // nor the deal may follow.
    Send(ID::Event_Battle_AllValkyrieDead);
    EndTeamTurn(3, CharacterGroupID::Ally);
    // About 1.17 s, longer than the one-second wait before a deal, so a deal that was still
    // scheduled would have shown up.
    RunFrames(70);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_UpdateTurn), 0u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_BeginCardIssue), 0u);
    // Skipping must still produce the defeat after the controller has stopped dealing.
    Send(ID::Call_PvP3vs3_BattleSkip);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Failure), 1u);
}

// Both teams walk to the middle at 0.125 s a unit after 0.1 s; the heroines' arrival asks for
// the first banner. The first side wiped out decides; its result follows 1 s after the later
// of the decision check and the end of the finish.
// Without teams of its own: the heroines' finish would slow the game time.
class PvPDirectionTest : public BattleTest
{
};

// A distance of 8 units at 0.125 s each takes 1.0 s, so with the delay both teams arrive 1.1 s
// after the ready record. The test checks just before and just after that moment, then plays a
// finish that outlasts the decision.
TEST_F(PvPDirectionTest, OpeningMoveAndTheFirstDecisionWins)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* direction = root->AddComponent<BattlePvPDirectionController>();
    engine::GameObject* allies = engine::GameObject::Create("Allies", root);
    engine::GameObject* enemies = engine::GameObject::Create("Enemies", root);
    allies->Transform().SetLocalPosition({-8.0f, 0.0f, 0.0f});
    enemies->Transform().SetLocalPosition({8.0f, 0.0f, 0.0f});
    direction->AllyTeam = allies;
    direction->EnemyTeam = enemies;
    Record({ID::Call_PvPBattle_FirstUIDirection, ID::Event_Battle_GameResult_Success,
            ID::Event_Battle_GameResult_Failure});
    // An empty record is enough, since the opening move depends on where the two team objects
    // stand.
    Send(ID::Call_PvPBattle_Ready, engine::Payload(std::make_shared<Msg_BattlePvPReady>()));
    RunFrames(60); // 1.0 s: 0.1 s of delay and 0.9 of the 1.0 s walk
    EXPECT_GT(enemies->Transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(recorder->Count(ID::Call_PvPBattle_FirstUIDirection), 0u);
    // 70 frames are about 1.17 s, just past the arrival at 1.1 s.
    RunFrames(10);
    EXPECT_FLOAT_EQ(allies->Transform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(enemies->Transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(recorder->Count(ID::Call_PvPBattle_FirstUIDirection), 1u);

    Send(ID::Event_Battle_AllEnemyDead);
    // The heroines are reported dead second, so the battle must remain won.
    Send(ID::Event_Battle_AllValkyrieDead);
    Send(ID::Event_Battle_BeginFinishAction);
    // The end of the turn prompts the decision while the finish is still running. The 2 s that
    // follow are well beyond the result delay, yet nothing may be sent before the finish ends.
    Send(ID::Event_Battle_EndTurn);
    RunFrames(120);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success), 0u);
    Send(ID::Event_Battle_EndFinishAction);
    // The state reaches End as soon as the finish is over, although the result event is still a
    // second away.
    EXPECT_EQ(direction->State(), BattlePvPDirectionController::PlayState::End);
    // 55 frames are about 0.92 s and the next 10 make it 1.08 s, so the two checks enclose the
    // one-second delay.
    RunFrames(55);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success), 0u);
    RunFrames(10);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success), 1u);
    // Another action end gives the controller a further occasion to check the result. Waiting 70
    // more frames shows that no second event was scheduled.
    Send(ID::Event_Battle_EndTeamAction);
    RunFrames(70);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Success), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_GameResult_Failure), 0u);
}

// Adds a player, an opponent and a whole-match driver to the arena fixture. Rounds are played in
// separate scenes that share nothing but the store and the ready record, which is what the
// hand-over tests rely on.
class PvPSceneTest : public PvPTest
{
protected:
    PvPSceneTest()
    {
        Record({ID::Call_UI_Push, ID::Call_UI_MessageAfterPush, ID::Event_PvPBattle_UpdatePlayTime,
                ID::Request_BattleStaistics_Info, ID::Event_PvPBattle_EndInfo, ID::Call_Scene_Pop,
                ID::Call_3vs3Info_Send, ID::Event_Battle_GameResult_Failure});
        Network::UserInfo login;
        login.name = "Hana";
        user = std::make_shared<Data_User>();
        user->SetLoginData(login);
        // The second team has two heroines and the third has one, so the empty records of a match
        // left early show by their size which round's team they took.
        user->PvP3vs3Data()->AttackTeams = {Team({900, 0}), Team({900, 900}), Team({900})};
        user->PvP3vs3Data()->Grade = 4;
        Network::PVPEnemyInfo info;
        info.name = "Rival";
        opponent = std::make_shared<Data_PvPEnemy>(info);
    }

    /// A fresh scene with the statistics collector, as each round's scene load builds them.
    BattlePvPScene* LoadRound(std::shared_ptr<Msg_BattlePvPReady> ready)
    {
        if (sceneRoot)
            sceneRoot->Destroy();
        RunFrames(1);
        sceneRoot = engine::GameObject::Create("BattlePvPScene");
        BattlePvPScene* scene = sceneRoot->AddComponent<BattlePvPScene>();
        sceneRoot->AddComponent<BattlePvPController>();
        sceneRoot->AddComponent<BattleStatisticsController>();
        // Sent again for every scene, because a new scene starts without user data and needs it
        // for the loading popup and the empty records.
        Send(ID::Event_Info_UserData, engine::Payload(user));
        Send(ID::Call_PvPBattle_Ready, engine::Payload(ready));
        RunFrames(1);
        return scene;
    }
    // The ready record shares the player's own team list, so the teams later announced can be
    // compared with it by pointer.
    std::shared_ptr<Msg_BattlePvPReady> Match()
    {
        auto ready = std::make_shared<Msg_BattlePvPReady>();
        ready->PvP3vs3 = true;
        ready->EnemyUserID = "rival";
        ready->PvP3vs3Data = user->PvP3vs3Data();
        ready->PvP3vs3EnemyData = opponent;
        ready->PvP3vs3AllyTeams = user->PvP3vs3Data()->AttackTeams;
        ready->PvP3vs3EnemyTeams = {EnemyTeamOf({800}), EnemyTeamOf({800}), EnemyTeamOf({800})};
        return ready;
    }
    /// Plays the rounds of a match, each in a fresh scene, by the given outcomes: 'w' won,
    /// 'l' lost, 's' skipped, 'x' left.
    void PlayMatch(const std::string& outcomes)
    {
        // Resets the round index and nothing else. Win flags, statistics and the time sum of an
        // earlier match stay in the store unless the caller clears it.
        UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(0));
        const auto ready = Match();
        for (const char outcome : outcomes)
        {
            LoadRound(ready);
            Send(ID::Event_Battle_Encounter);
            // About 2.17 s: enough for two counted seconds and well short of a third, so each
            // round adds exactly 2 to the match time.
            RunFrames(130);
            switch (outcome)
            {
            case 'w': Send(ID::Event_Battle_GameResult_Success); break;
            case 'l': Send(ID::Event_Battle_GameResult_Failure); break;
            case 's': Send(ID::Call_PvP3vs3_BattleSkip); break;
            default: Send(ID::Event_Battle_Click_Exit); break;
            }
            // Lets the posted messages run their course. Leaving, for instance, posts the failure,
            // which leads to the statistics request and then to its answer.
            RunFrames(3);
            // The result paused the game time, and the next round needs it running for its seconds
            // to count.
            TimeManager::SetOrigin();
            // Stands in for the loading popup's answer. It is sent after the last round as well,
            // where the scene has to ignore it.
            Send(ID::Event_PvPBattle_LoadingReady);
            RunFrames(1);
        }
    }
    // Returns a copy, so what a test holds does not change with the store. With no list stored yet
    // the result is empty.
    StaisticsList Staistics() const
    {
        const auto list = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
        return list ? *list : StaisticsList{};
    }

    std::shared_ptr<Data_User> user;
    std::shared_ptr<Data_PvPEnemy> opponent;
    engine::Ref<engine::GameObject> sceneRoot;
};

// Seconds count from the encounter only, and stop at the result.
TEST_F(PvPSceneTest, PlaySecondsCountFromTheEncounterToTheResult)
{
    BattlePvPScene* scene = LoadRound(OneOnOne({900}, {800}));
    // Two seconds pass before the encounter; a clock that started with the scene would already
    // have reported.
    RunFrames(120);
    EXPECT_EQ(recorder->Count(ID::Event_PvPBattle_UpdatePlayTime), 0u);
    Send(ID::Event_Battle_Encounter);
    // A second is counted once the sum exceeds 1.0, after about 61 frames, so the third falls near
    // frame 183 and a fourth would need about 244.
    RunFrames(210); // 3.5 s
    std::vector<int32_t> seconds;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_PvPBattle_UpdatePlayTime)
            seconds.push_back(m.data.ValueOr<int32_t>(0));
    EXPECT_EQ(seconds, (std::vector<int32_t>{1, 2, 3}));
    Send(ID::Event_Battle_GameResult_Success);
    // Lifts the pause, so that a still count proves the scene stopped its own clock and not merely
    // that time stood still.
    TimeManager::SetOrigin();
    RunFrames(120);
    EXPECT_EQ(recorder->Count(ID::Event_PvPBattle_UpdatePlayTime), 3u);
    EXPECT_EQ(scene->PlayTime(), 3);
}

// Only the first result of a 1v1 battle is handled: one window, the time paused, the battle
// type and stage type handed over.
TEST_F(PvPSceneTest, OneOnOneHandlesOnlyTheFirstResult)
{
    LoadRound(OneOnOne({900}, {800}));
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_Type).ValueOr(Type_Battle::None), Type_Battle::PvP);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::StageType).ValueOr(Type_Stage::None), Type_Stage::Arena);
    // Both results arrive without a frame in between, so the scene has to close itself during the
    // first one and cannot rely on a later update.
    Send(ID::Event_Battle_GameResult_Failure);
    Send(ID::Event_Battle_GameResult_Success);
    EXPECT_TRUE(TimeManager::IsPause());
    TimeManager::SetOrigin();
    // The window and its data are posted, so they reach the recorder when frames run.
    RunFrames(2);
    EXPECT_EQ(PushedWindows(), (std::vector<std::string>{"UIPvPBattleResult_Failure"}));
    const auto infos = AfterPush<Msg_PvPBattleResultInfo>(ID::Event_PvPBattle_GameResult_Info);
    ASSERT_EQ(infos.size(), 1u);
    // AfterPush keeps a delivery with the wrong payload type as null, so the pointer is checked
    // before its fields are read.
    ASSERT_NE(infos[0], nullptr);
    EXPECT_FALSE(infos[0]->Win);
    EXPECT_EQ(infos[0]->EnemyUserID, "rival");
}

// Leaving in round 1: the played round's statistics and two empty records for rounds 1 and 2
// (the player's and the opponent's teams of that index), no win, the failure window.
TEST_F(PvPSceneTest, LeavingInTheFirstRoundEndsTheMatchLost)
{
    PlayMatch("x");
    EXPECT_EQ(PushedWindows(), (std::vector<std::string>{"UIPvP3vs3BattleResult_Failure"}));
    const StaisticsList list = Staistics();
    // One record from the round that was begun plus two filled in, for rounds 1 and 2.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->Time, 0);
    EXPECT_FALSE(list[1]->IsWin);
    EXPECT_EQ(list[1]->AllyTeam.Name, "Hana");
    EXPECT_EQ(list[1]->EnermyTeam.Name, "Rival");
    EXPECT_EQ(list[1]->AllyTeam.MemberList.size(), 2u);
    EXPECT_EQ(list[1]->AllyTeam.MemberList[0].Info.ID, 30);
    // The filled-in record names the heroine but has three zeros for her values, since she never
    // fought.
    EXPECT_EQ(list[1]->AllyTeam.MemberList[0].Value, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(list[2]->AllyTeam.MemberList.size(), 1u);
    const auto infos = AfterPush<Msg_PvPBattleResultInfo>(ID::Event_PvPBattle_GameResult_Info);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]->PvP3vs3WinCount, 0);
    EXPECT_FALSE(infos[0]->Win);
    // PlayMatch still sends the popup's answer after the exit; the scene must stay because the
    // final result is showing.
    EXPECT_EQ(recorder->Count(ID::Call_Scene_Pop), 0u);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_Type).ValueOr(Type_Battle::None),
              Type_Battle::PvP3vs3);
}

// Every round but the last announces the next one and leaves the scene on the loading popup's
// answer; a round's own result window never shows; the match needs two wins.
TEST_F(PvPSceneTest, ThreeRoundsDecideTheMatch)
{
    struct Case
    {
        const char* outcomes;
        int32_t wins;
        const char* window;
    };
    // The cases cover a loss in the middle that does not end the match, a skipped round that
    // counts as lost, and a third round that is played although two wins already decided the
    // match.
    for (const Case c : {Case{"wlw", 2, "UIPvP3vs3BattleResult_Success"},
                         Case{"wsl", 1, "UIPvP3vs3BattleResult_Failure"},
                         Case{"www", 3, "UIPvP3vs3BattleResult_Success"}})
    {
        SCOPED_TRACE(c.outcomes);
        // Win flags and statistics of the previous case would otherwise add to this one.
        UIStateInfoManager::Instance().Clear();
        recorder->Clear();
        PlayMatch(c.outcomes);
        EXPECT_EQ(PushedWindows(),
                  (std::vector<std::string>{"UIPVP3vs3_Loading", "UIPVP3vs3_Loading", c.window}));
        // Three popup answers are sent but only two may pop the scene, as the third meets the
        // final result.
        EXPECT_EQ(recorder->Count(ID::Call_Scene_Pop), 2u);
        EXPECT_EQ(recorder->Count(ID::Call_3vs3Info_Send), 2u);
        EXPECT_EQ(recorder->Count(ID::Event_PvPBattle_EndInfo), 3u);
        EXPECT_EQ(BattlePvPScene::GetWinCount_PvP3vs3(), c.wins);
        // The index has advanced once per round and ends one past the last, which is what tells
        // the scene that the match is over.
        EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Play).ValueOr<int32_t>(0), 3);
        EXPECT_EQ(Staistics().size(), 3u);
        // Three rounds of 2 counted seconds each.
        EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_PlayTime).ValueOr<int32_t>(0), 6);
        const auto loading = AfterPush<Msg_PvPBattleLoading>(ID::Event_PvPBattle_LoadingInfo);
        ASSERT_EQ(loading.size(), 2u);
        // The announcement after round 0 must show the team at index 1, and the next one the team
        // at index 2.
        EXPECT_EQ(loading[0]->Ally, user->PvP3vs3Data()->AttackTeams[1]);
        EXPECT_EQ(loading[1]->Ally, user->PvP3vs3Data()->AttackTeams[2]);
        EXPECT_EQ(loading[0]->UserGrade, 4);
    }
}

// The round's end info reaches the statistics collector before the (posted) request, so the
// round's record carries its result and time.
TEST_F(PvPSceneTest, RoundEndInfoReachesTheStatisticsBeforeTheRequest)
{
    PlayMatch("w");
    const StaisticsList list = Staistics();
    // Winning one round does not end the match, so no empty records have been added.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->IsWin);
    EXPECT_EQ(list[0]->Time, 2);
    EXPECT_EQ(list[0]->EnermyTeam.Name, "Rival");
    std::vector<ID> order;
    // Filters the recording down to the two messages whose order matters. If the request came
    // first, the record would be built without the round's result and time.
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_PvPBattle_EndInfo || m.id == ID::Request_BattleStaistics_Info)
            order.push_back(m.id);
    EXPECT_EQ(order, (std::vector<ID>{ID::Event_PvPBattle_EndInfo, ID::Request_BattleStaistics_Info}));
}

} // namespace
