/*
 * Checks the condition effects of real units from the announced message to the effect object in
 * the scene. The fixture registers the effect names, the tests announce conditions or call the
 * controller directly, and Shown then lists the visible effects of a name. Frames have to run
 * between a call and its check, because spawning and despawning travel as messages. The cases
 * cover repeated and foreign conditions, hiding during a skill, monster hits, scaling and bad
 * references.
 */
#include <gtest/gtest.h>

#include "records/Msg_BattleSkill.h"
#include "battle/view/fx/FxTestSupport.h"
#include "engine/GameObject.h"
#include "model/Data_Skill.h"

namespace
{
using ID = MessageID;
using engine::GameObject;

class ConditionFxTest : public fx_testing::FxUnitTest
{
protected:
    ConditionFxTest()
    {
        // A name used by a test must be in this list, or there is no effect for it to show.
        for (const char* name : {"fx_start", "fx_aura", "fx_end", "fx_hit", "fx_common"})
            Effect(name);
    }
    static BattleCharacterConditionFxController& Fx(BattleCharacter* unit)
    {
        return *unit->GetComponent<BattleCharacterConditionFxController>();
    }
};

TEST_F(ConditionFxTest, AConditionAppliedTwiceShowsItsEffectsOnceAndTakingItOffEndsThem)
{
    BattleCharacter* hero = Heroine();
    const auto condition = Condition(hero, "attack_up", "fx_start#2", "fx_aura#3", "fx_end#2");
    Announce(ID::Event_Battle_ConditionAppy, condition);
    RunFrames(2);
    // The second announcement clears both anchors before it plays again, so the counts below stay
    // at 1 instead of reaching 2.
    Announce(ID::Event_Battle_ConditionAppy, condition);
    RunFrames(2);
    EXPECT_EQ(Shown("fx_start").size(), 1u);
    ASSERT_EQ(Shown("fx_aura").size(), 1u);
    // The lasting effect hangs under its anchor on the root node.
    EXPECT_EQ(Shown("fx_aura")[0]->Parent()->Name(), "fx_aura");
    EXPECT_EQ(Shown("fx_aura")[0]->Parent()->Parent()->Name(), "Fx_Root");
    RunFrames(120);
    EXPECT_EQ(Shown("fx_start").size(), 0u); // despawned after its duration
    EXPECT_EQ(Shown("fx_aura").size(), 1u);  // lasting

    Announce(ID::Event_Battle_ConditionUnapplied, condition);
    RunFrames(2);
    EXPECT_EQ(Shown("fx_aura").size(), 0u);
    EXPECT_EQ(Shown("fx_end").size(), 1u);

    // Another unit's condition, a member of a mixed condition and a switch form show nothing.
    BattleCharacter* other = Heroine();
    auto sub = Condition(hero, "attack_up", "fx_start#2", "");
    sub->SetSubCondition(true);
    // Handed straight to the hero's controller: if announced, the other unit's own controller
    // would accept its condition and show fx_common.
    for (const auto& c : {Condition(other, "attack_up", "", "fx_common#2"), sub})
        Fx(hero).AppliedCondition(*c);
    RunFrames(2);
    EXPECT_EQ(Shown("fx_start").size(), 0u);
    EXPECT_EQ(Shown("fx_common").size(), 0u);
}

TEST_F(ConditionFxTest, AReflectAuraHidesDuringItsUnitsAwakeningSkill)
{
    BattleCharacter* hero = Heroine();
    // Reflect is one of the types whose play effect goes on the hide list; attack_up below is not,
    // so its effect serves as the control.
    Announce(ID::Event_Battle_ConditionAppy, Condition(hero, "reflect", "", "fx_aura#2"));
    Announce(ID::Event_Battle_ConditionAppy, Condition(hero, "attack_up", "", "fx_common#1"));
    RunFrames(2);
    GameObject* reflect = Shown("fx_aura").at(0);
    GameObject* buff = Shown("fx_common").at(0);
    const auto skill = [hero](Type_Skill type) {
        auto msg = std::make_shared<Msg_BattleSkill>();
        msg->Character = hero;
        msg->SkillData = std::make_shared<Data_Skill>(0, type, 0, 0, 1, nullptr);
        return engine::Payload(msg);
    };
    // An active skill of the same unit must leave the aura alone; the type Awaken is what hides
    // it.
    MessageManager::SendMessageImmediate(ID::Event_Battle_ActionSkill, skill(Type_Skill::Active));
    EXPECT_TRUE(reflect->ActiveInHierarchy());
    MessageManager::SendMessageImmediate(ID::Event_Battle_ActionSkill, skill(Type_Skill::Awaken));
    EXPECT_FALSE(reflect->ActiveInHierarchy());
    EXPECT_TRUE(buff->ActiveInHierarchy());
    MessageManager::SendMessageImmediate(ID::Event_Battle_SkillActionEnd);
    EXPECT_TRUE(reflect->ActiveInHierarchy());
}

TEST_F(ConditionFxTest, HitEffectsOnMonstersAreMirroredAndInFront)
{
    BattleCharacter* monster = Monster();
    BattleCharacter* hero = Heroine();
    Fx(monster).PlayFx_Damage("fx_hit");
    Fx(hero).PlayFx_Damage("");
    RunFrames(2);
    ASSERT_EQ(Shown("fx_hit").size(), 1u);
    const GameObject* anchor = Shown("fx_hit")[0]->Parent();
    EXPECT_EQ(anchor->Name(), "hit");
    EXPECT_EQ(anchor->Transform().LocalPosition(), (engine::Vector3{0, 0, -5.0f}));
    EXPECT_EQ(anchor->Transform().LocalScale(), (engine::Vector3{-1, 1, 1}));
    EXPECT_LT(Shown("fx_hit")[0]->Transform().LossyScale().x, 0.0f);
    // Index 0 has no node, but "hit" is already registered by Set, so the existing anchor comes
    // back without an error.
    const GameObject* heroHit = hero->GetComponent<BattleCharacterConditionFxController>()->GetConditionTransform("hit", 0);
    EXPECT_EQ(heroHit->Transform().LocalPosition(), (engine::Vector3{0, 0, -0.01f}));
}

TEST_F(ConditionFxTest, ConditionEffectsKeepOneWorldSizeUnlessScaleLocked)
{
    BattleCharacter* hero = Heroine();
    hero->GameObject().Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Fixes the condition scale at 1, so the expected values depend on the unit's scale of 2
    // alone.
    Fx(hero).Set(hero, nullptr, 1.0f); // the scale as the unit's set-up passes it
    Fx(hero).PlayFx_Condition("fx_aura", 2, false, false);
    Fx(hero).PlayFx_Condition("fx_common", 2, false, true);
    RunFrames(2);
    // 1 divided by the unit's 2 gives 0.5. The locked effect keeps a local 1 and so grows to 2 in
    // the world.
    EXPECT_FLOAT_EQ(Shown("fx_aura").at(0)->Transform().LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(Shown("fx_common").at(0)->Transform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(Shown("fx_common").at(0)->Transform().LossyScale().y, 2.0f);
}

TEST_F(ConditionFxTest, AnchorsByIndexAndBadReferences)
{
    BattleCharacter* hero = Heroine();
    auto& fx = Fx(hero);
    const auto* spine = dynamic_cast<BattleCharacterSpine*>(hero);
    ASSERT_NE(spine, nullptr);
    // PrepareDraw has to run once before the body node sits on its bone.
    RunFrames(1);
    const engine::Vector3 body = const_cast<BattleCharacterSpine*>(spine)->GetBoneWorldPosition("Fix_Body");
    GameObject* rootAnchor = fx.GetConditionTransform("fx_root_a", 3);
    GameObject* bodyAnchor = fx.GetConditionTransform("fx_body_a", 2);
    EXPECT_EQ(rootAnchor->Parent()->Name(), "Fx_Root");
    EXPECT_NEAR(rootAnchor->Transform().Position().y, hero->CharacterTransform()->Transform().Position().y, 1e-4f);
    EXPECT_NEAR(bodyAnchor->Transform().Position().y, body.y, 1e-4f);
    // A known name keeps its anchor whatever the index.
    EXPECT_EQ(fx.GetConditionTransform("fx_root_a", 1), rootAnchor);
    GameObject* stray = fx.GetConditionTransform("fx_stray", 7);
    EXPECT_EQ(stray->Parent(), nullptr);
    EXPECT_EQ(log.Count("GetConditionTransform PositionIndex:7", engine::LogType::Error), 1u);

    for (const char* reference : {"fx_start", "fx_start#x", "fx_start#"})
    {
        // Count matches parts of a line, so without clearing, "fx_start#" would also find the line
        // logged for "fx_start#x" and count 2.
        log.Clear();
        Announce(ID::Event_Battle_ConditionAppy, Condition(hero, "attack_up", reference, ""));
        EXPECT_EQ(log.Count(reference, engine::LogType::Error), 1u) << reference;
    }
    RunFrames(2);
    EXPECT_EQ(Shown("fx_start").size(), 0u);
}

} // namespace
