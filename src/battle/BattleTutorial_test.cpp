// The tutorial battle: its scene (play time, the win, the completion reply, the closing
// movie), its script (waves on steps, forced targets and cards, the boss's casts, the steps the
// battle's states advance) and its staging (walk-ins, the camera pan, the result check).

#include <cmath>

#include <gtest/gtest.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleTutorialController.h"
#include "battle/BattleTutorialDirectionController.h"
#include "battle/BattleTutorialScene.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "core/Msg_DeliveryData.h"
#include "core/TimeManager.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_StageComplete.h"
#include "net/UserInfo.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using Tag = LogManager::Tag;
using TutorialPlayState = BattleTutorialDirectionController::PlayState;

/// A hand whose active cards are fixed cards, one per place.
class FixedHand : public BattleCardHand
{
public:
    engine::Ref<BattleCharacter> GetAITargetResearch(const Data_Card&) override { return {}; }
    std::shared_ptr<Data_Card> ActiveCardData(size_t index) const override
    {
        return index < cards.size() ? cards[index] : nullptr;
    }
    std::vector<std::shared_ptr<Data_Card>> cards;
};

class TutorialBattleTest : public BattleSceneTest
{
protected:
    TutorialBattleTest()
    {
        UIStateInfoManager::Instance().Clear();
        engine::GameObject::Destroy(&driver->GameObject()); // the script closes the turns here
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key,skill_id,"
                                "skill2_id,special_skill_id\n"
                                "3,mob_plain,0,10000,1#1,500,blob,,101,0,0\n"
                                "4,mob_big,0,10000,1#1,800,blob,,101,103,102\n");
        tables.Set<Table_Tutorial>("id,tutorial_type,tutorial_id,start_event_key,touch_event_key\n"
                                   "1,1,1,team_move,\n2,1,1,stage1_boss,\n3,1,1,stage1_attack,select_card1\n"
                                   "4,1,1,stage_shake,\n5,1,1,camera_move,\n6,1,1,stage1_cardready1,\n"
                                   "10,1,2,stage2_attack2,\n11,1,2,other,\n"
                                   "20,1,5,stage3_attack2,\n21,1,5,stage3_attack1,\n"
                                   "30,1,2,stage2_attack1,\n");
        tables.Load();
        Record({ID::Call_Tutorial_Next, ID::Event_Battle_ActionSkill, ID::Event_Battle_BeginTurn,
                ID::Event_Battle_SetTarget, ID::Event_Battle_SelectionCard, ID::Event_Battle_MonsterTeam,
                ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_EnterLastPhase, ID::Event_Battle_Encounter,
                ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_NetInfo, ID::Call_UI_Push,
                ID::Call_UI_Pop, ID::Call_Battle_PlayCelAnimation, ID::Event_Battle_Start,
                ID::Call_Battle_ActionLeaderSkill, ID::Event_Battle_ValkyrieTeamAppearance});
        root = engine::GameObject::Create("BattleTutorialScene");
        camera = engine::GameObject::Create("CameraTarget");
        startText = engine::GameObject::Create("StartText");
        scene = root->AddComponent<BattleTutorialScene>();
        script = root->AddComponent<BattleTutorialController>();
        script->CharacterController = registry;
        script->AllyTeam = allyTeam;
        allyTeam->CardController = &fixedHand;
        direction = root->AddComponent<BattleTutorialDirectionController>();
        direction->ValkyrieTeam = &allyTeam->GameObject();
        direction->MonsterTeam = &monsterTeam->GameObject();
        direction->CameraRoot = camera;
        direction->StartText = startText;
        startText->SetActive(false);
        RunFrames(1);
    }
    ~TutorialBattleTest() override
    {
        TimeManager::SetOrigin();
        UIStateInfoManager::Instance().Clear();
    }

    void Step(int32_t id)
    {
        SetTutorialStep(id, 1);
        const auto row = Table_Manager::Instance().GetData<Table_Tutorial>(id);
        Send(ID::Event_Tutorial_CurrentInfo, engine::Payload(row));
    }
    void StartKey(const char* key) { Send(ID::Event_Tutorial_StartEvent, engine::Payload(std::string(key))); }
    void TutorialReady(int32_t step, std::shared_ptr<Data_Stage> stage)
    {
        Step(step);
        auto ready = std::make_shared<Msg_BattleTutorialReady>();
        ready->AllyTeamData = Team({1000, 1000, 1000, 1000});
        ready->StageData = std::move(stage);
        Send(ID::Call_Battle_Tutorial_Ready, engine::Payload(ready));
    }
    /// A boss with two active skills and an awakening skill, registered as a monster.
    BattleCharacterMonster* Boss()
    {
        BattleCharacterMonster* boss = Monster(4, 800);
        boss->SetMonsterInfo(0, 0, Type_Boss::Normal, "", "");
        registry->AddCharacter(G::Monster, boss);
        return boss;
    }
    size_t Count(ID id) const { return recorder->Count(id); }
    float TeamX() const { return allyTeam->GameObject().Transform().LocalPosition().x; }

    FixedHand fixedHand;
    engine::GameObject* root = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* startText = nullptr;
    BattleTutorialScene* scene = nullptr;
    BattleTutorialController* script = nullptr;
    BattleTutorialDirectionController* direction = nullptr;
};

// --- The scene --------------------------------------------------------------------------

TEST_F(TutorialBattleTest, TheCompletionReplyMergesRewardsAndSkipsEmptyOnes)
{
    TutorialReady(11, Stage(200));
    Send(ID::Event_Battle_GameResult_Success);
    auto reply = std::make_shared<Network::Packet_StageComplete>(90000);
    ASSERT_TRUE(reply->SetResponseJsonText(
        R"({"stage_result": {"gold": 10, "extra_gold": 2, "user_exp": 3, "hero_exp": 4, "extra_hero_exp": 1,
            "rewards": [{"type": 6, "id": 5, "amount": 3}, {"type": 6, "id": 5, "amount": 2},
                        {"type": 2, "id": 0, "amount": 0}]}})"));
    Send(ID::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(reply)));
    RunFrames(1);
    ASSERT_EQ(Count(ID::Event_Battle_GameResult_NetInfo), 1u);
    std::shared_ptr<Msg_BattleResultNetInfo> info;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_Battle_GameResult_NetInfo)
            info = m.data.As<Msg_BattleResultNetInfo>();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->ItemRewardList.size(), 1u);
    EXPECT_EQ(info->ItemRewardList[0].ItemType, 6);
    EXPECT_EQ(info->ItemRewardList[0].ItemID, 5);
    EXPECT_EQ(info->ItemRewardList[0].ItemAmount, 5);
    EXPECT_EQ(info->AcquiredGold, 12);
    EXPECT_EQ(info->AcquiredValkyrieExp, 5);
    EXPECT_TRUE(info->ResultSuccess);
    ASSERT_TRUE(info->BattleReadyMsg);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::StageType).ValueOr(Type_Stage::None),
              Type_Stage::Tutorial);
}

// Frames of 0.4 game seconds: 0.4, 0.8, 1.2 passes one second and drops the rest.
TEST_F(TutorialBattleTest, PlayTimeDropsEachSecondsRemainder)
{
    TutorialReady(11, Stage(200));
    int32_t at3 = -1, at6 = -1, at30 = -1;
    engine::Time::SetTimeScale(2.0f); // 0.2 real seconds a frame, within the frame clamp
    for (int frame = 1; frame <= 30; ++frame)
    {
        RunFrames(1, 0.2);
        if (frame == 3)
            at3 = scene->PlayTime();
        if (frame == 6)
            at6 = scene->PlayTime();
        if (frame == 30)
            at30 = scene->PlayTime();
    }
    EXPECT_EQ(at3, 1);
    EXPECT_EQ(at6, 2);
    EXPECT_EQ(at30, 10);
    engine::Time::SetTimeScale(1.0f);
}

// A second win and a second end of the third battle are ignored; the movie's start pops the
// result screen and its end advances once.
TEST_F(TutorialBattleTest, ResultsAndTheClosingMovieAreHandledOnce)
{
    TutorialReady(20, Stage(200));
    Send(ID::Event_Battle_GameResult_Success);
    Send(ID::Event_Battle_GameResult_Success);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_UI_Push), 1u);
    EXPECT_TRUE(TimeManager::IsPause());
    Send(ID::Event_Battle_CelAnimation_End); // before the movie: nothing
    Send(ID::Call_Tutorial_Stage3End);
    Send(ID::Call_Tutorial_Stage3End);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Battle_PlayCelAnimation), 1u);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 0u);
    Send(ID::Event_Battle_CelAnimation_Begin);
    Send(ID::Event_Battle_CelAnimation_End);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_UI_Pop), 1u);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
}

// --- The script ---------------------------------------------------------------------------

// Under "stage1_boss" the end of the boss's appearance makes it cast its second active skill at
// level 6 without a target; the next turn end advances.
TEST_F(TutorialBattleTest, TheBossCastsItsSecondActiveSkillAndTheTurnEndAdvances)
{
    BattleCharacterMonster* boss = Boss();
    Step(2);
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    RunFrames(1);
    std::shared_ptr<Msg_BattleSkill> cast;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_Battle_ActionSkill)
            cast = m.data.As<Msg_BattleSkill>();
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->Character.Get(), boss);
    EXPECT_FALSE(cast->Target);
    ASSERT_TRUE(cast->SkillData);
    EXPECT_EQ(cast->SkillData->SkillIndex(), 1);
    EXPECT_EQ(cast->SkillData->Level, 6);
    EXPECT_EQ(cast->CardRank, 1);
    EXPECT_EQ(Count(ID::Event_Battle_BeginTurn), 1u);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 0u);
    Send(ID::Event_Battle_EndTurn);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
}

// The end of a card deal advances only the steps waiting for it, and only for the heroines.
TEST_F(TutorialBattleTest, OnlyTheHeroinesCardDealAdvances)
{
    Step(6); // stage1_cardready1
    for (int32_t group : {G::Monster, G::Monster, G::Ally})
        Send(ID::Event_Battle_EndedCardIssue, engine::Payload(group));
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
}

// "select_card1" forces monster 3 and plays the seventh card of the hand.
TEST_F(TutorialBattleTest, SelectCard1ForcesTheFourthMonsterAndPlaysTheSeventhCard)
{
    std::vector<BattleCharacterMonster*> monsters;
    for (int i = 0; i < 4; ++i)
    {
        monsters.push_back(Monster(3, 500));
        registry->AddCharacter(G::Monster, monsters.back());
    }
    BattleCharacterValkyrie* heroine = Heroine(30, 1000);
    for (int i = 0; i < 8; ++i)
        fixedHand.cards.push_back(MakeCard(heroine, 101));
    Step(3);
    Send(ID::Event_Tutorial_TouchEvent, engine::Payload(std::string("select_card1")));
    RunFrames(1);
    std::shared_ptr<Msg_BattleTarget> target;
    std::shared_ptr<Data_Card> card;
    for (const auto& m : recorder->Messages())
    {
        if (m.id == ID::Event_Battle_SetTarget)
            target = m.data.As<Msg_BattleTarget>();
        if (m.id == ID::Event_Battle_SelectionCard)
            card = m.data.As<Data_Card>();
    }
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Target.Get(), monsters[3]);
    EXPECT_EQ(target->TargetType, Msg_BattleTarget::Type::Provocation);
    EXPECT_EQ(target->GroupID, G::Monster);
    EXPECT_EQ(card, fixedHand.cards[6]);
}

// A wave the stage lacks is logged and posts nothing; the battle waits for the steps.
TEST_F(TutorialBattleTest, AMissingWaveIsLoggedAndPostsNothing)
{
    TutorialReady(11, Stage(200)); // battle 2: its only wave
    RunFrames(3);
    EXPECT_EQ(Count(ID::Event_Battle_MonsterTeam), 1u);
    EXPECT_EQ(GameLog({Tag::INFO}), std::vector<std::string>{"INFO\t========================== 페이즈:1 / Boss:False"});
    recorder->Clear();
    Send(ID::Event_Tutorial_TouchEvent, engine::Payload(std::string("stage2_nextphase")));
    RunFrames(3);
    EXPECT_TRUE(recorder->Messages().empty());
    EXPECT_EQ(GameLog({Tag::ERROR}), std::vector<std::string>{"ERROR\tUpdateWave _phase:2"});
}

// The shake step ends after half a real second, also while the game time stands.
TEST_F(TutorialBattleTest, TheShakeStepAdvancesAfterHalfARealSecondWhilePaused)
{
    TimeManager::Pause();
    Step(4);
    StartKey("stage_shake");
    RunFrames(24); // 0.4 s
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 0u);
    RunFrames(9);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
}

// --- The staging --------------------------------------------------------------------------

// The first battle's monsters stand at 18.4 when it is ready; "team_move" walks the heroines
// there at 8 units a second.
TEST_F(TutorialBattleTest, TheFirstBattlesMonstersStandAt18Point4)
{
    TutorialReady(1, Stage(100));
    EXPECT_FLOAT_EQ(monsterTeam->GameObject().Transform().LocalPosition().x, 18.4f);
    StartKey("team_move");
    RunFrames(1);
    const int64_t start = engine::Time::FrameCount();
    ASSERT_TRUE(RunUntil(400, [&] { return Count(ID::Event_Battle_Encounter) > 0; }));
    const double seconds = static_cast<double>(engine::Time::FrameCount() - start) / 60.0;
    EXPECT_FLOAT_EQ(TeamX(), 18.4f);
    EXPECT_NEAR(seconds, 18.4 / 8.0, 0.05);
}

// The second battle's first walk covers 31.4 units in 3.925 seconds, with the leader skill as
// the team passes x 0 and the start text at x 8; its second wave walks 22.4 further without
// either.
TEST_F(TutorialBattleTest, SecondBattleWalksInWithLeaderSkillAndStartTextOnce)
{
    tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,boss_check,level,enemy_formation_info\n"
                                            "300,1,3,0,1,1.1\n300,2,3,0,1,1.1\n");
    tables.Load();
    TutorialReady(11, Stage(300));
    float leaderAt = -100.0f, textAt = -100.0f;
    ASSERT_TRUE(RunUntil(10, [&] { return Count(ID::Event_Battle_StagePhaseNumber) > 0; }));
    const int64_t start = engine::Time::FrameCount();
    ASSERT_TRUE(RunUntil(400, [&] {
        if (leaderAt < -50.0f && Count(ID::Call_Battle_ActionLeaderSkill) > 0)
            leaderAt = TeamX();
        if (textAt < -50.0f && startText->ActiveSelf())
            textAt = TeamX();
        return Count(ID::Event_Battle_Encounter) > 0;
    }));
    const double seconds = static_cast<double>(engine::Time::FrameCount() - start) / 60.0;
    EXPECT_NEAR(seconds, 3.925, 0.05);
    EXPECT_FLOAT_EQ(TeamX(), 22.4f);
    EXPECT_NEAR(leaderAt, 0.0f, 0.2f);
    EXPECT_NEAR(textAt, 8.0f, 0.2f);
    RunFrames(120); // the start text hides again
    EXPECT_FALSE(startText->ActiveSelf());

    Send(ID::Event_Tutorial_TouchEvent, engine::Payload(std::string("stage2_nextphase")));
    recorder->Clear();
    ASSERT_TRUE(RunUntil(400, [&] {
        EXPECT_FALSE(startText->ActiveSelf());
        return Count(ID::Event_Battle_Encounter) > 0;
    }));
    EXPECT_FLOAT_EQ(TeamX(), 44.8f);
    EXPECT_FLOAT_EQ(monsterTeam->GameObject().Transform().LocalPosition().x, 44.8f);
    EXPECT_EQ(Count(ID::Call_Battle_ActionLeaderSkill), 0u);
    EXPECT_EQ(Count(ID::Event_Battle_Start), 0u);
    EXPECT_EQ(Count(ID::Event_Battle_EnterLastPhase), 1u);
}

// The result check: all monsters dead before the last wave stays Play; under "stage3_attack2"
// a win posts one success a game second later; under "stage2_attack2" it advances.
TEST_F(TutorialBattleTest, TheResultCheckActsOnlyUnderItsSteps)
{
    Step(20);
    Send(ID::Event_Battle_AllMonsterDead);
    Send(ID::Event_Battle_EndTeamAction);
    EXPECT_EQ(direction->State(), TutorialPlayState::Play);
    Send(ID::Event_Battle_EnterLastPhase);
    Send(ID::Event_Battle_AllMonsterDead);
    EXPECT_EQ(direction->State(), TutorialPlayState::Success);
    Send(ID::Event_Battle_BeginFinishAction);
    Send(ID::Event_Battle_EndTurn); // the finish still plays
    EXPECT_EQ(direction->State(), TutorialPlayState::Success);
    Send(ID::Event_Battle_EndFinishAction);
    EXPECT_EQ(direction->State(), TutorialPlayState::End);
    Send(ID::Event_Battle_EndTurn);
    RunFrames(50);
    EXPECT_EQ(Count(ID::Event_Battle_GameResult_Success), 0u);
    RunFrames(15);
    EXPECT_EQ(Count(ID::Event_Battle_GameResult_Success), 1u);
    RunFrames(120);
    EXPECT_EQ(Count(ID::Event_Battle_GameResult_Success), 1u);
    const auto lines = GameLog({Tag::INFO});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "INFO\tCheckResult:Success/True/False"), lines.end());
}

TEST_F(TutorialBattleTest, ADecidedBattleAdvancesUnderStage2Attack2)
{
    Step(11); // a step that does not wait: the state stays decided
    Send(ID::Event_Battle_AllValkyrieDead);
    Send(ID::Event_Battle_EndTurn);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 0u);
    Step(10);
    Send(ID::Event_Battle_EndTurn);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
    EXPECT_EQ(direction->State(), TutorialPlayState::Failure);
}

// The turn ends and result checks of one team action come in a burst before the next step is
// announced: each step that waits for them moves the tutorial on once, and the next step can
// move it on again.
TEST_F(TutorialBattleTest, AStepThatSeesItsBattleStateAgainMovesOnOnce)
{
    const struct
    {
        int32_t step;
        ID state; // what the battle reaches before the burst
    } cases[] = {
        {30, ID::Event_Battle_AllMonsterDead},  // stage2_attack1: the script's turn-end rule
        {10, ID::Event_Battle_AllValkyrieDead}, // stage2_attack2: the staging's result check
        {2, ID::Event_Battle_AllMonsterDead},   // stage1_boss: the script's turn-end rule
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        recorder->Clear();
        Step(c.step);
        Send(c.state);
        for (ID check : {ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamAction, ID::Event_Battle_EndTurn})
            Send(check);
        RunFrames(1);
        EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
    }
}

// The pan: 1 s to the monsters, easing out, 1 s wait, 1 s back, then the step advances.
TEST_F(TutorialBattleTest, TheCameraPanReturnsAndAdvances)
{
    monsterTeam->GameObject().Transform().SetLocalPosition({18.4f, 0.0f, 0.0f});
    Step(5);
    StartKey("camera_move");
    RunFrames(31); // posted, then half the way: eased out it is past the middle
    EXPECT_GT(camera->Transform().Position().x, 9.2f);
    RunFrames(30);
    EXPECT_NEAR(camera->Transform().Position().x, 18.4f, 1e-3f);
    RunFrames(60);
    EXPECT_NEAR(camera->Transform().Position().x, 18.4f, 1e-3f);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 0u);
    RunFrames(62);
    EXPECT_NEAR(camera->Transform().Position().x, 0.0f, 1e-3f);
    EXPECT_EQ(Count(ID::Call_Tutorial_Next), 1u);
}

// A step brings an object in front of the overlay (layer 28 on the front world canvas, where it
// stood), the overlay onto the front screen canvas (layer 30), and lets them go again: the
// object back under its parent on the field's layer 5, the overlay hidden.
TEST_F(TutorialBattleTest, FrontLayersTakeObjectsInFrontAndGiveThemBack)
{
    engine::GameObject* worldCanvas = engine::GameObject::Create("FrontWorldCanvas");
    engine::GameObject* worldCamera = engine::GameObject::Create("FrontWorldUICamera");
    engine::GameObject* uiCanvas = engine::GameObject::Create("FrontUICanvas");
    engine::GameObject* uiCamera = engine::GameObject::Create("FrontUICamera");
    for (engine::GameObject* o : {worldCanvas, worldCamera, uiCanvas, uiCamera})
        o->SetActive(false);
    script->FrontWorldCanvas = worldCanvas;
    script->FrontWorldUICamera = worldCamera;
    script->FrontUICanvas = uiCanvas;
    script->FrontUICamera = uiCamera;
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    unit->Transform().SetPosition({3.0f, 1.0f, 0.0f});
    engine::GameObject* icons = engine::GameObject::Create("ConditionIcons", unit);
    engine::GameObject* icon = engine::GameObject::Create("Icon", icons);
    icons->Transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    engine::GameObject* overlay = engine::GameObject::Create("UITutorial");
    Send(ID::Event_Tutorial_CreatedTutorialUI, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(overlay)));
    Step(20);

    StartKey("stage3_showconditionicons");
    Send(ID::Call_Tutorial_SetFrontLayer, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(icons)));
    EXPECT_TRUE(worldCanvas->ActiveSelf());
    EXPECT_TRUE(worldCamera->ActiveSelf());
    EXPECT_EQ(icons->Parent(), worldCanvas);
    EXPECT_EQ(icon->Layer(), BattleTutorialController::FrontWorldLayer);
    EXPECT_FLOAT_EQ(icons->Transform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(icons->Transform().Position().y, 3.0f);
    EXPECT_EQ(script->FrontLayerCount(), 1u);

    StartKey("stage3_tutorialfront");
    EXPECT_EQ(overlay->Parent(), uiCanvas);
    EXPECT_EQ(overlay->Layer(), BattleTutorialController::FrontUILayer);
    EXPECT_TRUE(uiCanvas->ActiveSelf());
    EXPECT_TRUE(uiCamera->ActiveSelf());

    Send(ID::Event_Tutorial_TouchEvent, engine::Payload(std::string("stage3_hideconditionicons")));
    EXPECT_EQ(icons->Parent(), unit);
    EXPECT_EQ(icon->Layer(), BattleTutorialController::FieldLayer);
    EXPECT_FLOAT_EQ(icons->Transform().Position().y, 3.0f);
    EXPECT_EQ(script->FrontLayerCount(), 0u);
    EXPECT_FALSE(worldCanvas->ActiveSelf());
    EXPECT_FALSE(worldCamera->ActiveSelf());

    Send(ID::Event_Tutorial_TouchEvent, engine::Payload(std::string("stage3_close")));
    RunFrames(1);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(uiCanvas->ActiveSelf());
    EXPECT_FALSE(uiCamera->ActiveSelf());
    EXPECT_EQ(Count(ID::Call_UI_Pop), 1u);
}

} // namespace
