/*
 * Fires projectiles through the real message, controller and pool, steps the frames, and checks
 * hit points, effects and recorded sounds. The shots last 0.5 s, about 30 frames, so running 35
 * frames takes a flight past its arrival but not to its return to the pool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/view/fx/BattleProjectil_Laser.h"
#include "battle/view/fx/BattleProjectil_Target.h"
#include "battle/view/fx/BattleProjectilController.h"
#include "battle/view/fx/FxTemplates.h"
#include "battle/view/fx/FxTestSupport.h"
#include "engine/Templates.h"
#include "model/Data_Projectile_Base.h"

namespace
{
using ID = MessageID;
using engine::GameObject;
using engine::Vector3;

class ProjectileTest : public fx_testing::FxUnitTest
{
protected:
    ProjectileTest()
    {
        FxTemplates::Register();
        GameObject* host = GameObject::Create("Projectiles");
        projectiles = host->AddComponent<ObjectSpawnPool>();
        host->AddComponent<BattleProjectilController>();
        // As a bundle object is built: the projectile one level under the pooled instance.
        projectiles->AddObject("arrow", [](GameObject& root) { engine::Templates::Instantiate("Projectile_Base", &root); });
        // Here the projectile sits on the pooled object itself, so PoolObject stays unset and Root
        // falls back to its own object. The arrow covers the nested case.
        projectiles->AddObject("beam", [](GameObject& root) {
            auto* laser = root.AddComponent<BattleProjectil_Laser>();
            laser->CollisionFx = GameObject::Create("CollisionFx", &root);
            GameObject::Create("Part", &root);
        });
        Record({ID::Event_BattleSound_SkillProjectileStart, ID::Event_BattleSound_SkillProjectileCollision,
                ID::Event_BattleSound_SkillProjectileDestroy, ID::Event_BattleSound_SkillHit});
    }

    std::shared_ptr<Data_Projectile_Target> Shot(BattleCharacter* attacker, BattleCharacter* target, int32_t damage,
                                                 float arc = 0.0f)
    {
        auto data = std::make_shared<Data_Projectile_Target>();
        data->Attacker = attacker;
        data->Target = target;
        data->Damage = damage;
        data->AttackType = Type_Attack::Physical;
        data->Duration = 0.5f;
        data->MoveEase = engine::tween::Ease::Linear;
        // The flight runs 4 units along X at height 1, so with linear easing the x position reads
        // directly as progress.
        data->StartPosition = {0, 1, 0};
        data->EndPosition = {4, 1, 0};
        data->ArcHeight = arc;
        data->DestroyDelay = 0.2f;
        return data;
    }
    // The message is handled within the call, so the new instance is already in the spawn list
    // when it is read. The result is null when nothing is spawned at all.
    GameObject* Fire(const std::shared_ptr<Data_Projectile_Target>& data, const char* name = "arrow")
    {
        auto shot = std::make_shared<Msg_BattleShotArrow>();
        shot->ProjectileData = data;
        shot->ObjectName = name;
        MessageManager::SendMessageImmediate(ID::Call_Battle_ShotArrow, engine::Payload(shot));
        const auto spawned = projectiles->SpawnList();
        return spawned.empty() ? nullptr : spawned.back();
    }
    // Searches from the newest message back, so an earlier shot's hit does not hide the latest
    // one. The pointer is borrowed from the recorded message and should not be kept across a Clear
    // of the recorder.
    const Msg_BattleSoundSkillHit* LastHit() const
    {
        for (auto it = recorder->Messages().rbegin(); it != recorder->Messages().rend(); ++it)
            if (it->id == ID::Event_BattleSound_SkillHit)
                return it->data.As<Msg_BattleSoundSkillHit>().get();
        return nullptr;
    }

    ObjectSpawnPool* projectiles = nullptr;
};

TEST_F(ProjectileTest, AStraightMissileHitsOnArrivalAndGoesBackTwoSecondsAfterItsDestroyEffect)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* monster = Monster(3, 500);
    GameObject* arrow = Fire(Shot(hero, monster, 120));
    ASSERT_NE(arrow, nullptr);
    auto* projectile = arrow->GetComponentInChildren<BattleProjectil>(true);
    EXPECT_TRUE(projectile->FlyingFx->ActiveSelf());
    EXPECT_FALSE(projectile->CollisionFx->ActiveSelf());
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileStart), 1u);
    // Halfway through the flight: 15 of about 30 frames put the arrow near x 2, and no damage may
    // have landed yet.
    RunFrames(15);
    EXPECT_NEAR(arrow->Transform().Position().x, 2.0f, 0.2f);
    EXPECT_EQ(monster->CurrentHp(), 500);
    // Frame 31 is just past the arrival, and 500 less 120 leaves 380.
    RunFrames(16);
    EXPECT_EQ(monster->CurrentHp(), 380);
    EXPECT_TRUE(projectile->CollisionFx->ActiveSelf());
    EXPECT_FALSE(projectile->FlyingFx->ActiveSelf());
    ASSERT_NE(LastHit(), nullptr);
    EXPECT_TRUE(LastHit()->Hit);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileCollision), 1u);
    // The destroy delay of 0.2 s is about 12 frames after the arrival, so it has passed by frame
    // 44. The arrow must still be out, since its last effect is playing.
    RunFrames(13);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileDestroy), 1u);
    EXPECT_TRUE(arrow->ActiveSelf());
    // The despawn time of 2 s adds about 120 frames, which puts the return near frame 162; this
    // runs to frame 166.
    RunFrames(122);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(projectile->CollisionFx->ActiveSelf());
    EXPECT_FALSE(projectile->DestroyFx->ActiveSelf());
    // A collision while despawning does nothing more.
    EXPECT_FALSE(projectile->Collision(0.0f));
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileCollision), 1u);
}

// An arc height above zero selects the path, even when it makes the flight dip. The middle point
// here is (2, 0.2), so the arrow must sink below its end points on the way.
TEST_F(ProjectileTest, ArcsBendThroughTheirHeightAndReportNoHitSound)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* monster = Monster(3, 500);
    GameObject* arrow = Fire(Shot(hero, monster, 50, 0.2f)); // lower than both ends (y 1)
    RunFrames(15);
    EXPECT_LT(arrow->Transform().Position().y, 0.9f);
    RunFrames(20);
    // The damage lands as it does in a straight flight, 500 to 450; just the hit sound is missing.
    EXPECT_EQ(monster->CurrentHp(), 450);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillHit), 0u);
}

TEST_F(ProjectileTest, AMissileFacesTheWayItsAttackerFaces)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* monster = Monster(3, 500);
    // Each pass starts the arrow with the sign opposite to the attacker's: 2 must become -2, then
    // -2 must become 2. The size has to survive while the sign changes.
    for (const float facing : {-1.0f, 1.0f})
    {
        hero->GameObject().Transform().SetLocalScale({facing, 1.0f, 1.0f});
        GameObject* arrow = Fire(Shot(hero, monster, 10));
        arrow->Transform().SetLocalScale({-facing * 2.0f, 1.0f, 1.0f}); // the template's, before the shot
        // Calling Set directly restarts this same instance, so the scale given above is what
        // SetImpl reads.
        arrow->GetComponentInChildren<BattleProjectil>(true)->Set(Shot(hero, monster, 10), projectiles);
        EXPECT_EQ(arrow->Transform().LocalScale().x, facing * 2.0f) << facing;
    }
}

// A hit of zero damage still reaches the target and is reported with Hit false, whereas an attack
// type of None returns before the hit is applied.
TEST_F(ProjectileTest, ZeroDamageSoundsAMissAndANoneAttackNeitherHitsNorSounds)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* monster = Monster(3, 500);
    Fire(Shot(hero, monster, 0));
    RunFrames(35);
    ASSERT_NE(LastHit(), nullptr);
    EXPECT_FALSE(LastHit()->Hit);
    // Cleared so that the counts below belong to the second shot alone.
    recorder->Clear();
    auto none = Shot(hero, monster, 100);
    none->AttackType = Type_Attack::None;
    Fire(none);
    RunFrames(35);
    EXPECT_EQ(monster->CurrentHp(), 500);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillHit), 0u);
    // The flight still ends with its collision effect and sound, although no hit is carried.
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileCollision), 1u);
}

// Both targets are alive when the shots leave and are lost in flight, so the check has to happen
// at arrival and not at launch.
TEST_F(ProjectileTest, ATargetGoneOrDeadAtArrivalTakesNoHit)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* dying = Monster(3, 500);
    BattleCharacter* leaving = Monster(3, 500);
    Fire(Shot(hero, dying, 100));
    Fire(Shot(hero, leaving, 100));
    dying->IsDead = true;
    GameObject::Destroy(&leaving->GameObject());
    RunFrames(35);
    EXPECT_EQ(dying->CurrentHp(), 500);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillHit), 0u);
    // Both projectiles still collide; losing the target cancels the hit, not the end of the
    // flight.
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillProjectileCollision), 2u);
}

// Had the first flight's hit of 100 survived, the monster would end at 370 instead of 470.
TEST_F(ProjectileTest, AFlightCutShortByANewShotLeavesNothingBehind)
{
    BattleCharacter* hero = Heroine();
    BattleCharacter* monster = Monster(3, 500);
    GameObject* arrow = Fire(Shot(hero, monster, 100));
    RunFrames(10);
    // The pool hands the instance out again before the first flight ends.
    projectiles->Despawn(arrow);
    // Getting the same instance back is what gives the test its meaning: a different one would
    // have no old steps to drop.
    ASSERT_EQ(Fire(Shot(hero, monster, 30)), arrow);
    // Long enough for the new flight to land, and also past the moment, about 20 frames in, when
    // the old one would have.
    RunFrames(35);
    EXPECT_EQ(monster->CurrentHp(), 470);
}

TEST_F(ProjectileTest, ALaserGrowsToItsTargetAtItsAngle)
{
    // The three directions cover both signs of y and a vertical beam, where x gives no hint of the
    // side.
    EXPECT_NEAR(BattleProjectil_Laser::BeamAngle({-1.0f, -1.0f}), -135.0f, 1e-3f);
    EXPECT_NEAR(BattleProjectil_Laser::BeamAngle({1.0f, 1.0f}), 45.0f, 1e-3f);
    EXPECT_NEAR(BattleProjectil_Laser::BeamAngle({0.0f, -2.0f}), -90.0f, 1e-3f);

    BattleCharacter* hero = Heroine();
    // A depth different from the part's own shows that the part takes it from the attacker.
    hero->GameObject().Transform().SetLocalPosition({0, 0, 0.3f});
    BattleCharacter* monster = Monster(3, 500);
    auto data = Shot(hero, monster, 60);
    data->StartPosition = {0, 0, 0};
    data->EndPosition = {-3, -3, 0};
    GameObject* beam = Fire(data, "beam");
    ASSERT_NE(beam, nullptr);
    // No frame has run yet, so the beam must already have zero length and its final angle.
    EXPECT_EQ(beam->Transform().LocalScale().x, 0.0f);
    EXPECT_NEAR(beam->Transform().LocalRotation(), -135.0f, 1e-3f);
    EXPECT_NEAR(beam->Find("Part")->Transform().LocalPosition().z, 0.3f, 1e-4f);
    RunFrames(35);
    // The offset (-3, -3) has the length of the root of 9 + 9, which the X scale must reach.
    EXPECT_NEAR(beam->Transform().LocalScale().x, std::sqrt(18.0f), 1e-3f);
    EXPECT_EQ(monster->CurrentHp(), 440);
    // The root is still at the origin, so x -3 shows that the effect itself was moved to the end
    // point.
    EXPECT_NEAR(beam->Find("CollisionFx")->Transform().Position().x, -3.0f, 1e-4f);
    ASSERT_NE(LastHit(), nullptr);
    EXPECT_TRUE(LastHit()->Hit);
}

} // namespace
