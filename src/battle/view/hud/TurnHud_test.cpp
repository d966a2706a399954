// The turn and phase HUD: the phase counter, the turn indicators, the damage counter, the loot
// counter and the speaker mark.

#include <gtest/gtest.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/hud/UIBattleMegaphone.h"
#include "battle/view/hud/UIBattlePhaseInfo.h"
#include "battle/view/hud/UIBattle_TurnInfo_MyTurn.h"
#include "battle/view/hud/UIBattle_TurnInfo_EnemyTurn.h"
#include "battle/view/hud/UIBattleTotalDamage.h"
#include "battle/view/hud/UIBattleRewardInfo.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

// Each test builds its HUD pieces with Make, drives them with Send as the battle would, and then
// reads the widgets it wired itself. The constructor loads the stage table before the test body
// runs, so StageReady can refer to stage 800 in any of the tests.
class TurnHudTest : public BattleTest
{
protected:
    /// A HUD piece whose references are set before it wakes, as its template does.
    template <typename Piece> Piece* Make(const std::function<void(Piece&, engine::GameObject&)>& wire)
    {
        engine::GameObject* root = engine::GameObject::Create("Piece");
        // The root is inactive while the component is added and wired, because waking reads the
        // references: UIBattlePhaseInfo, for one, hides its Window there. Had it woken on
        // AddComponent with an empty Window, the window would stay visible and the first check of
        // its test would fail.
        root->SetActive(false);
        auto* piece = root->AddComponent<Piece>();
        wire(*piece, *root);
        root->SetActive(true);
        RunFrames(1);
        return piece;
    }
    static engine::ui::Text* Label(engine::GameObject& parent, const char* name)
    {
        return engine::GameObject::Create(name, &parent)->AddComponent<engine::ui::Text>();
    }
    TurnHudTest()
    {
        // Placement 800: five phases of one monster each.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,phase_type,phase_ai,enemy_id,boss_check,"
                                                "enemy_formation_info\n"
                                                "800,1,0,,3,0,1.1\n800,2,0,,3,0,1.1\n800,3,0,,3,0,1.1\n"
                                                "800,4,0,,3,0,1.1\n800,5,0,,3,0,1.1\n");
        tables.Load();
    }
    static void StageReady(Type_Stage type = Type_Stage::Beginner)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        // Stage 800 matches the five rows set in the constructor, which is where the 5 in "Phase
        // 1/5" comes from. The type is a parameter because the loot counter treats a Tower stage
        // differently.
        ready->StageData = std::make_shared<Data_Stage>(800, "map", 0, 1, 1, 0, type);
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
};

TEST_F(TurnHudTest, ThePhaseCounterShowsPhaseOneAtOnceLaterPhasesAtTheirEncounterAndNoneForTheMainBoss)
{
    engine::ui::Text* text = nullptr;
    engine::GameObject* window = nullptr;
    auto* counter = Make<UIBattlePhaseInfo>([&](UIBattlePhaseInfo& p, engine::GameObject& root) {
        window = engine::GameObject::Create("Window", &root);
        text = Label(*window, "Phase");
        p.Window = window;
        p.Phase = text;
    });
    // The window was created active, so only the counter's own waking can have hidden it.
    EXPECT_FALSE(window->ActiveSelf());
    StageReady();
    // Number 1 needs no encounter: the text is written and the window shown by this message alone.
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(text->GetText(), "Phase 1/5");

    // Number 2 is stored but hides the window, and the encounter that follows writes "Phase 2/5"
    // and shows it again.
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(2));
    EXPECT_FALSE(window->ActiveSelf());
    Send(ID::Event_Battle_Encounter);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(text->GetText(), "Phase 2/5");

    // The main boss message switches off the counter's own object, not its window. The next two
    // messages would normally show phase 1, so the check asks for the state in the hierarchy,
    // which stays off whatever happens to the window below it.
    Send(ID::Event_Battle_EnterMainBossPhase);
    Send(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    Send(ID::Event_Battle_Encounter);
    EXPECT_FALSE(counter->GameObject().ActiveInHierarchy());
}

// A slot belongs to a grade from that grade's first drop on; a repeated grade raises the count in
// its slot instead of taking another one, and grade 0 takes none.
TEST_F(TurnHudTest, BoxGradesTakeSlotsInTheOrderOfTheirFirstDrop)
{
    std::vector<engine::ui::Image*> boxes;
    std::vector<engine::ui::Text*> counts;
    engine::ui::Text* gold = nullptr;
    engine::GameObject* window = nullptr;
    auto* loot = Make<UIBattleRewardInfo>([&](UIBattleRewardInfo& p, engine::GameObject& root) {
        window = engine::GameObject::Create("Window", &root);
        window->SetActive(false);
        gold = Label(*window, "Gold");
        p.Window = window;
        p.GoldValue = gold;
        for (int i = 0; i < 3; ++i)
        {
            auto* box = engine::GameObject::Create("Box", window)->AddComponent<engine::ui::Image>();
            // The boxes start hidden, so a visible box at the end can only come from a drop.
            box->GameObject().SetActive(false);
            counts.push_back(Label(box->GameObject(), "Count"));
            boxes.push_back(box);
            p.BoxList.emplace_back(box);
        }
    });
    EXPECT_EQ(gold->GetText(), "0");
    // The window is hidden for a Tower stage and shown for the default Beginner stage sent next.
    StageReady(Type_Stage::Tower);
    EXPECT_FALSE(window->ActiveSelf());
    StageReady();
    EXPECT_TRUE(window->ActiveSelf());

    // Grade 2 takes slot 0, grade 1 takes slot 1, the second 2 raises slot 0 to a count of 2, and
    // 0 leaves slot 2 hidden. Gold is added for each monster, with or without a box: 4 times 600
    // is 2400, shown with a thousands separator.
    for (int32_t grade : {2, 1, 2, 0})
    {
        BattleCharacterMonster* monster = Monster();
        monster->RewardGold = 600;
        monster->RewardBoxGrade = grade;
        Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(monster));
    }
    EXPECT_EQ(loot->Gold(), 2400);
    EXPECT_EQ(gold->GetText(), "2,400");
    EXPECT_TRUE(boxes[0]->GameObject().ActiveSelf());
    EXPECT_EQ(counts[0]->GetText(), "2");
    EXPECT_TRUE(boxes[1]->GameObject().ActiveSelf());
    EXPECT_EQ(counts[1]->GetText(), "1");
    EXPECT_FALSE(boxes[2]->GameObject().ActiveSelf());
}

TEST_F(TurnHudTest, TheDamageCounterSumsOneActionOnTheOtherSideOnly)
{
    engine::GameObject* window = nullptr;
    engine::ui::Text* text = nullptr;
    auto* counter = Make<UIBattleTotalDamage>([&](UIBattleTotalDamage& p, engine::GameObject& root) {
        window = engine::GameObject::Create("Window", &root);
        text = Label(*window, "Total");
        p.Window = window;
        p.TotalDamage = text;
    });
    BattleCharacterMonster* monster = Monster();
    BattleCharacterValkyrie* heroine = Heroine();
    // Each hit is a message with a record of its own; the target decides whether the counter adds
    // the damage.
    const auto hit = [](BattleCharacter* target, int32_t damage) {
        auto info = std::make_shared<Msg_BattleDamgeInfo>();
        info->Target = target;
        info->Damage = damage;
        Send(ID::Event_Battle_CharacterSkillDamage, engine::Payload(info));
    };
    hit(monster, 1000);
    RunFrames(6); // 0.1 s: counting up
    // A value strictly between 0 and 1000 shows that the displayed number runs behind the total
    // and needs more than these six frames to reach it.
    const int32_t midway = counter->Shown();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    hit(monster, 500);
    RunFrames(1);
    EXPECT_GE(counter->Shown(), midway); // the second count starts from the shown value
    // The hit on the heroine closes the window but leaves the sum alone: the total is still 1000 +
    // 500 = 1500, without the 700.
    hit(heroine, 700);                  // the counter's own side
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(counter->Total(), 1500);
    // The next hit on the monster opens the window again and carries on from the kept sum, 1500 +
    // 1 = 1501. Thirty frames, half a second, are enough for the display to catch up.
    hit(monster, 1);
    EXPECT_TRUE(window->ActiveSelf());
    RunFrames(30);
    EXPECT_EQ(text->GetText(), "1,501");

    // The end of a turn closes the action, so the next hit would count from zero.
    Send(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(monster));
    EXPECT_EQ(counter->Total(), 0);
}

TEST_F(TurnHudTest, TheSideInTurnIsBrightAndTheOtherDimmed)
{
    // The only graphic below this indicator sits on an inactive child, so the alpha checks pass
    // only if dimming reaches hidden children too.
    auto* mine = Make<UIBattle_TurnInfo_MyTurn>([&](UIBattle_TurnInfo_MyTurn&, engine::GameObject& root) {
        engine::GameObject* hidden = engine::GameObject::Create("Hidden", &root);
        hidden->AddComponent<engine::ui::Image>();
        hidden->SetActive(false);
    });
    auto* theirs = Make<UIBattle_TurnInfo_EnemyTurn>([&](UIBattle_TurnInfo_EnemyTurn&, engine::GameObject& root) {
        Label(root, "Label");
    });
    // The indicator hides itself on waking and has to wait for a turn to begin.
    EXPECT_FALSE(mine->GameObject().ActiveSelf());
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(Heroine()));
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(Monster()));
    // Both indicators go through this one parameter type, which works because the enemy indicator
    // derives from the player's. The true argument includes inactive children, without which the
    // hidden image would not be found.
    const auto alpha = [](UIBattle_TurnInfo_MyTurn* indicator) {
        return indicator->GameObject().GetComponentsInChildren<engine::ui::Graphic>(true).front()->Alpha();
    };
    // The monsters' turn shows both indicators and dims the player's; the allies' turn swaps the
    // two alphas. The end of the phase hides both.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Monster));
    EXPECT_TRUE(mine->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(alpha(mine), UIBattle_TurnInfo_MyTurn::DisableAlpha);
    EXPECT_FLOAT_EQ(alpha(theirs), UIBattle_TurnInfo_MyTurn::OriginAlpha);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    EXPECT_FLOAT_EQ(alpha(mine), UIBattle_TurnInfo_MyTurn::OriginAlpha);
    EXPECT_FLOAT_EQ(alpha(theirs), UIBattle_TurnInfo_MyTurn::DisableAlpha);
    Send(ID::Event_Battle_StagePhaseEnd);
    EXPECT_FALSE(mine->GameObject().ActiveSelf());
    EXPECT_FALSE(theirs->GameObject().ActiveSelf());
}

TEST_F(TurnHudTest, TheSpeakerShowsOnceOverTheHeadBoneAndIgnoresASecondRequest)
{
    // This skeleton gives the default heroine the head bone that the speaker looks up. Heroine 31
    // has no such bone, so the two requests below differ only in that.
    tables.WriteText("Characters/hero/sd_ally_hero_normal_SkeletonData.json",
                     R"({"bones": [{"name": "root"}, {"name": "UI_Head_front", "parent": "root", "x": 0.3, "y": 1.8}],
                         "animations": [{"name": "Stand", "duration": 1.0, "loop": true},
                                        {"name": "Idle", "duration": 1.0, "loop": true}]})");
    engine::skeleton::SkeletonGraphic* fx = nullptr;
    engine::GameObject* window = nullptr;
    Make<UIBattleMegaphone>([&](UIBattleMegaphone& p, engine::GameObject& root) {
        window = engine::GameObject::Create("Window", &root);
        fx = engine::GameObject::Create("Fx", window)->AddComponent<engine::skeleton::SkeletonGraphic>();
        fx->Initialize(engine::skeleton::SkeletonData::Parse(
            "speaker", R"({"bones": [{"name": "root"}], "animations": [{"name": "talkspeaker", "duration": 0.5}]})"));
        p.Window = window;
        p.Fx = fx;
    });
    BattleCharacterValkyrie* speaker = Heroine();
    BattleCharacterValkyrie* other = Heroine(31);
    EXPECT_FALSE(window->ActiveSelf());

    // A request that finds no bone must leave the window closed, since an open window would make
    // the next request be ignored.
    Send(ID::Call_Battle_ShowMegaphone, BattleCharacter::ToPayload(other)); // no head bone
    EXPECT_FALSE(window->ActiveSelf());
    Send(ID::Call_Battle_ShowMegaphone, BattleCharacter::ToPayload(speaker));
    EXPECT_TRUE(window->ActiveSelf());
    RunFrames(12);
    // The second request comes 12 frames, 0.2 s, into the 0.5 s animation. After 20 more frames
    // 0.53 s have passed, so the first run is over; a restart at 0.2 s would have kept the window
    // open until 0.7 s.
    Send(ID::Call_Battle_ShowMegaphone, BattleCharacter::ToPayload(speaker));
    EXPECT_EQ(fx->CurrentAnimationName(), "talkspeaker");
    // Still the first run: it ends half a second after it began.
    RunFrames(20);
    EXPECT_FALSE(window->ActiveSelf());
}

} // namespace
