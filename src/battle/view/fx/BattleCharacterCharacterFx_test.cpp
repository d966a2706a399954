/*
 * Drives the effect component of one hero unit through tiny hand-written rows and checks which
 * effects are on show, where they sit and when they go. The fixture fills the shared row store,
 * registers the effects and creates the unit before each test. Tests then ready an animation by
 * name, or play a row directly, and run frames so that waiting rows can appear. Messages stand in
 * for the rest of the battle: condition links, awakening skills and the fixed camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleCharacterSpine.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "battle/view/fx/FxTestSupport.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace
{
using ID = MessageID;
using engine::GameObject;

// Frames are 0.0333 s of the track's time; placements: 0 Track0, 1 Special, 2 Always.
constexpr std::string_view HeroRows = "AlwaysTrack,2,1,loop_always,0,1,root,0,0,0,0,0,0,1,1,1\n"
                                      "A,0,1,loop_aura,0,0,,0.1,0,0,0,0,0,1,1,1,1\n"
                                      "A,0,2,loop_gone,0,0,,0,0,0,0,0,0,1,1,1,1\n"
                                      "A,0,3,fx_once,0,0,,0,0,0,0,0,0,1,1,1,1\n"
                                      "B,0,1,loop_aura,0,0,,0.7,0,0,0,0,0,1,1,1,1\n"
                                      "Late,0,1,fx_late,30,0,,0,0,0,0,0,0,1,1,1,1\n"
                                      "Skill_1,0,1,fx_skill,0,1,Fix_Body,0,0,0,0,0,0,1,1,1\n"
                                      "Skill_1_grade2,0,1,fx_grade2,0,1,Fix_Body,0,0,0,0,0,0,1,1,1\n"
                                      "Mirror,0,1,fx_mirror,0,2,Fix_Body,0.5,0,0,0,0,0,1,1,1,2\n"
                                      "Cond,1,1,loop_cond,0,0,,0,0,0,0,0,0,1,1,1,1\n"
                                      "Missing,0,1,fx_once,0,1,Tail_Tip,0,0,0,0,0,0,1,1,1\n"
                                      "Cam,0,1,fx_cam,0,0,,0,0,0,0,0,0,1,1,1,3\n"
                                      "Area,0,1,fx_area,0,5,,0.5,0,0,0,0,0,1,1,1\n";

class CharacterFxTest : public fx_testing::FxUnitTest
{
protected:
    CharacterFxTest()
    {
        // The store is a singleton shared by the whole test program, so it is emptied first. The
        // unit keeps its own copy of its figure's entries, so the rows must be loaded before it is
        // created.
        DataManager_CharacterFx::Instance().Clear();
        DataManager_CharacterFx::Instance().Load("sd_ally_hero_normal", HeroRows);
        // Covers each effect name used in HeroRows; a new row with a new effect needs its name
        // here too.
        for (const char* name : {"loop_always", "loop_aura", "loop_gone", "fx_once", "fx_late", "fx_skill",
                                 "fx_grade2", "fx_mirror", "loop_cond", "fx_cam", "fx_area"})
            Effect(name);
        hero = Heroine();
        fx = hero->GetComponent<BattleCharacterCharacterFx>();
        RunFrames(2); // the set-up animations have started
    }
    // Keeps the hero's rows from leaking into later tests through the singleton.
    ~CharacterFxTest() override { DataManager_CharacterFx::Instance().Clear(); }

    // The entry playing on animation track 0. The hero has to be a BattleCharacterSpine for the
    // cast to succeed.
    std::shared_ptr<engine::skeleton::TrackEntry> Track() const
    {
        return dynamic_cast<BattleCharacterSpine*>(hero)->Skeleton()->GetAnimationState()->GetCurrent(0);
    }

    BattleCharacter* hero = nullptr;
    BattleCharacterCharacterFx* fx = nullptr;
};

TEST_F(CharacterFxTest, RowsShowWhenTheTrackReachesTheirFrame)
{
    EXPECT_EQ(Shown("loop_always").size(), 1u); // shown at set-up
    hero->PlayAnimation("Skill_1", true);
    RunFrames(1);
    ASSERT_EQ(fx->CurrentAnimationName(), "Skill_1");
    EXPECT_EQ(Shown("fx_skill").size(), 1u); // frame 0: the frame the animation starts

    const auto track = Track();
    ASSERT_NE(track, nullptr);
    const auto row = DataManager_CharacterFx::Instance().GetData("sd_ally_hero_normal", "Late", 0)->FxInfoList[0];
    // Built by hand so that CheckPlay is tested alone, without waiting for the component to show
    // the row.
    const BattleCharacterCharacterFx::ReadyFxInfo late{0, row, track};
    // Frame 30 is due at 30 x 0.0333 = 0.999 s: 0.998 is still too early, and the boundary itself
    // already counts.
    for (const auto& [time, due] : {std::pair{0.0f, false}, {0.998f, false}, {0.999f, true}, {1.2f, true}})
    {
        track->SetTrackTime(time);
        EXPECT_EQ(late.CheckPlay(), due) << time;
    }
}

TEST_F(CharacterFxTest, GradedSkillsTakeTheirGradeEntryWithoutFallBack)
{
    // Grade 2 has its own entry, Skill_1_grade2. Grade 3 has none and must show nothing rather
    // than the plain skill, while grade 1 uses plain Skill_1.
    for (const auto& [grade, shown, none] :
         {std::tuple{2, "fx_grade2", "fx_skill"}, {3, "", "fx_skill"}, {1, "fx_skill", "fx_grade2"}})
    {
        // Effects that don't loop outlive an animation change, so the last round's would spoil the
        // counts of this one. The permanent loop stays.
        for (GameObject* object : pool->SpawnList())
            if (object->Name() != "loop_always")
                pool->Despawn(object);
        fx->ReadyCharacterFx(0, grade, "Skill_1");
        RunFrames(1);
        // An empty name marks a grade for which no effect is expected.
        if (*shown)
            EXPECT_EQ(Shown(shown).size(), 1u) << grade;
        EXPECT_EQ(Shown(none).size(), 0u) << grade;
    }
}

TEST_F(CharacterFxTest, LoopsCarryOverOthersFinishAndPendingRowsAreDropped)
{
    // No frame runs between these three calls, so only the rows of the last one are left to show,
    // once each.
    fx->ReadyCharacterFx(0, 0, "A");
    fx->ReadyCharacterFx(0, 0, "Late"); // frame 30: still waiting…
    fx->ReadyCharacterFx(0, 0, "A");    // …and interrupted
    RunFrames(1);
    GameObject* aura = Shown("loop_aura").at(0);
    ASSERT_EQ(Shown("loop_gone").size(), 1u);
    ASSERT_EQ(Shown("fx_once").size(), 1u);
    EXPECT_NEAR(aura->Transform().LocalPosition().x, 0.1f, 1e-5f);

    fx->ReadyCharacterFx(0, 0, "B");
    RunFrames(1);
    ASSERT_EQ(Shown("loop_aura").size(), 1u);
    // The same object must survive the change; a respawned loop would visibly restart. Only its
    // offset changes, from A's 0.1 to B's 0.7.
    EXPECT_EQ(Shown("loop_aura")[0], aura);
    EXPECT_NEAR(aura->Transform().LocalPosition().x, 0.7f, 1e-5f);
    EXPECT_EQ(Shown("loop_gone").size(), 0u);
    EXPECT_EQ(Shown("fx_once").size(), 1u); // finishes its time: 0.5 s and one more
    // Long enough for fx_once to end, and by then a Late row wrongly kept would have passed its
    // 0.999 s.
    RunFrames(100);
    EXPECT_EQ(Shown("fx_once").size(), 0u);
    EXPECT_EQ(Shown("fx_late").size(), 0u);
    EXPECT_EQ(Shown("loop_aura").size(), 1u);
}

TEST_F(CharacterFxTest, AllBoneWorldRowsOnAMirroredUnitLandOnOneSide)
{
    hero->GameObject().Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    RunFrames(1);
    const engine::Vector3 bone = dynamic_cast<BattleCharacterSpine*>(hero)->GetBoneWorldPosition("Fix_Body");
    const auto row = DataManager_CharacterFx::Instance().GetData("sd_ally_hero_normal", "Mirror", 0)->FxInfoList[0];
    // Played twice from the same shared row: if mirroring negated the offset in place, the second
    // call would flip it back and land at bone.x + 0.5.
    const auto first = fx->PlayFx("Mirror", 0, row);
    const auto second = fx->PlayFx("Mirror", 0, row);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->Object()->Transform().Position().x, bone.x - 0.5f, 1e-4f);
    EXPECT_NEAR(second->Object()->Transform().Position().x, bone.x - 0.5f, 1e-4f);
    EXPECT_EQ(row->Position.x, 0.5f);
}

TEST_F(CharacterFxTest, ARowOnAMissingBoneIsSkippedWithOneErrorLine)
{
    fx->ReadyCharacterFx(0, 0, "Missing");
    // The second frame shows that a skipped row isn't retried, which would log the error again.
    RunFrames(2);
    EXPECT_EQ(Shown("fx_once").size(), 0u);
    EXPECT_EQ(log.Count("Tail_Tip", engine::LogType::Error), 1u);
}

TEST_F(CharacterFxTest, ConditionEffectsShowOnceAndAnAwakeningKeepsOnlyTracksOneAndTwo)
{
    auto link = std::make_shared<Msg_BattleCharacterConditionFx>();
    link->Target = hero;
    link->ConditionName = "guard";
    link->CharacterFxName = "Cond";
    // Ties the name "guard" to the rows of Cond; the condition below carries the same name and so
    // brings up loop_cond.
    MessageManager::SendMessageImmediate(ID::Call_Battle_SetCharacterContitionFx, engine::Payload(link));
    const auto condition = Condition(hero, "attack_up", "", "", "", false, "guard");
    Announce(ID::Event_Battle_ConditionAppy, condition);
    // A repeated announcement of the same condition must not stack a second effect.
    Announce(ID::Event_Battle_ConditionAppy, condition);
    EXPECT_EQ(Shown("loop_cond").size(), 1u);

    fx->ReadyCharacterFx(0, 0, "A");
    RunFrames(1);
    // Drops loop_aura, which is on track 0, but spares the condition's and the permanent effect.
    MessageManager::SendMessageImmediate(ID::Event_Battle_SkillAwakenActionBegin);
    RunFrames(1);
    EXPECT_EQ(Shown("loop_aura").size(), 0u);
    EXPECT_EQ(Shown("loop_always").size(), 1u);
    EXPECT_EQ(Shown("loop_cond").size(), 1u);

    // One removal is enough, although the condition was announced twice.
    Announce(ID::Event_Battle_ConditionUnapplied, condition);
    RunFrames(1);
    EXPECT_EQ(Shown("loop_cond").size(), 0u);
}

TEST_F(CharacterFxTest, CameraRowsFollowTheFixedCameraAndAreaRowsSitOnTheOtherSide)
{
    GameObject* camera = GameObject::Create("FixCamera");
    // The camera has to be known before the Cam row is shown.
    MessageManager::SendMessageImmediate(ID::Response_Battle_FixCamera,
                                         engine::Payload(std::make_shared<engine::Ref<GameObject>>(camera)));
    fx->ReadyCharacterFx(0, 0, "Cam");
    RunFrames(1);
    GameObject* cam = Shown("fx_cam").at(0);
    EXPECT_EQ(cam->Layer(), BattleCharacterCharacterFx::UICameraLayer);
    EXPECT_EQ(cam->Parent()->Name(), "fx_cam_uicamera");
    // Moved after the effect appeared, so the match below proves it follows each frame and isn't
    // just placed once.
    camera->Transform().SetLocalPosition({2.0f, 3.0f, -10.0f});
    RunFrames(1);
    EXPECT_EQ(cam->Transform().Position(), (engine::Vector3{2.0f, 3.0f, -10.0f}));

    // The enemy area of an unmirrored unit: its centre cell mirrored, the row's offset kept.
    const engine::Vector3 centre = fx->GetSlotPos(false, 5, 5);
    fx->ReadyCharacterFx(0, 0, "Area");
    RunFrames(1);
    GameObject* area = Shown("fx_area").at(0);
    // The offset keeps its sign on the opposing side: +0.5 stays +0.5, and the scale isn't flipped
    // either.
    EXPECT_NEAR(area->Transform().Position().x, centre.x + 0.5f, 1e-4f);
    EXPECT_GT(area->Transform().LocalScale().x, 0.0f);
}

} // namespace
