/*
 * Tests the effect player, the touch ripple and the preload list, each with its own fixture. The
 * effect tests register small templates in a real pool, play them through PlayFx or by message,
 * and let frames run to see when instances return. Frame counts are chosen just before and just
 * after a deadline, at 60 frames to the second. The touch tests drive pointer input through a
 * camera, and the last test feeds table rows to the resource controller and compares the collected
 * names.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "records/Msg_BattleFX.h"
#include "battle/view/fx/BattleEffectController.h"
#include "battle/view/fx/BattleResourceController.h"
#include "battle/view/fx/FxTemplates.h"
#include "battle/view/fx/Fx_Animator.h"
#include "battle/view/fx/Fx_Particle.h"
#include "battle/view/fx/Fx_Spine.h"
#include "battle/view/fx/TouchFxContoroller.h"
#include "resources/testing/BundleFolder.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "game/ObjectSpawnPool.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Manager.h"

namespace
{
using engine::GameObject;
using engine::Vector3;

// The lengths differ, 2 s and 3 s, and just the second clip loops, so duration and loop flag show
// which clip is playing.
constexpr std::string_view TwoClips = R"({"bones": [{"name": "root"}],
 "animations": [{"name": "First", "duration": 2.0}, {"name": "Second", "duration": 3.0, "loop": true}]})";

/// An effect controller with its pool, and templates of the three kinds: an animator of
/// 0.5 s on layer 5, a particle system of 1 s, a skeleton of two clips, and an empty object.
class EffectControllerTest : public engine::testing::EngineTest
{
protected:
    EffectControllerTest()
    {
        GameObject::Create("MessageController")->AddComponent<MessageController>();
        GameObject* host = GameObject::Create("Effects");
        // The pool is added before the controller, which looks for it on its own object in
        // AwakeImpl.
        pool = host->AddComponent<ObjectSpawnPool>();
        controller = host->AddComponent<BattleEffectController>();
        pool->AddObject("fx_anim", [](GameObject& root) {
            // The animator sits on a child, so the kind is found only if the search goes below the
            // root.
            auto* animator = GameObject::Create("Body", &root)->AddComponent<engine::skeleton::Animator>();
            animator->AddState("Play", {"Play", 0.5f, false, {}});
            // Set after the child exists, so that the layer reaches it too.
            root.SetLayerRecursively(5);
        });
        pool->AddObject("fx_particle", [](GameObject& root) {
            // The length of 1 s differs on purpose from the 10 s that the particle effect reports.
            root.AddComponent<engine::ParticleSystem>()->SetDuration(1.0f);
        });
        pool->AddObject("fx_spine", [](GameObject& root) {
            root.AddComponent<engine::skeleton::SkeletonAnimation>()->Initialize(
                engine::skeleton::SkeletonData::Parse("two_clips", TwoClips));
        });
        // Has none of the three components, so AttachFx finds no kind for it.
        pool->AddObject("fx_empty", [](GameObject&) {});
    }

    // Calls PlayFx directly, because the tests need the started effect back and a message would
    // not return it. Fields that fill does not touch keep the record's defaults.
    Fx_Base* Play(const std::string& name, const std::function<void(Msg_BattleFX&)>& fill = {})
    {
        Msg_BattleFX msg;
        msg.FXName = name;
        if (fill)
            fill(msg);
        return controller->PlayFx(msg);
    }

    ObjectSpawnPool* pool = nullptr;
    BattleEffectController* controller = nullptr;
};

TEST_F(EffectControllerTest, ANameAloneShowsAtTheOriginWithTheTemplatesLayersAndGoesAfterItsDuration)
{
    Fx_Base* fx = Play("fx_anim");
    ASSERT_NE(fx, nullptr);
    EXPECT_NE(dynamic_cast<Fx_Animator*>(fx), nullptr);
    GameObject& object = fx->GameObject();
    EXPECT_EQ(object.Transform().Position(), Vector3{});
    EXPECT_EQ(object.Transform().Rotation(), 0.0f);
    EXPECT_EQ(object.Transform().LossyScale(), Vector3::One());
    // The record names no layer, so the template's own layer 5 must survive.
    EXPECT_EQ(object.Layer(), 5);
    EXPECT_FALSE(fx->IsLoop());
    EXPECT_FLOAT_EQ(fx->GetDuration(), 0.5f);
    RunFrames(27); // 0.45 s
    EXPECT_TRUE(object.ActiveSelf());
    // 33 frames in total make 0.55 s, just past the duration of 0.5 s.
    RunFrames(6);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(pool->SpawnCount(), 0);
    // The attached kind stays on the pooled instance.
    EXPECT_EQ(Play("fx_anim"), fx);
}

TEST_F(EffectControllerTest, PlacementFollowsTheRecord)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    struct Case
    {
        const char* what;
        std::function<void(Msg_BattleFX&)> fill;
        Vector3 position;
        Vector3 scale;
        float rotation;
    };
    // No frame runs between the cases, so a despawn cannot fall due while they are being checked.
    const Case cases[] = {
        {"world values", [](Msg_BattleFX& m) { m.Position = {1, 2, 3}; m.Rotation = {0, 0, 30}; m.Scale = {2, 2, 1}; },
         {1, 2, 3}, {2, 2, 1}, 30.0f},
        {"a flip mirrors X", [](Msg_BattleFX& m) { m.Scale = {2, 1, 1}; m.Flip = true; }, {}, {-2, 1, 1}, 0.0f},
        {"a flip of a mirrored scale gives a positive X", [](Msg_BattleFX& m) { m.Scale = {-2, 1, 1}; m.Flip = true; },
         {}, {2, 1, 1}, 0.0f},
        {"with a parent the local values decide",
         [parent](Msg_BattleFX& m) {
             // Position and Scale are set to values that must not show up. The parent stands at x
             // 10, so a local x of 1 gives 11 in the world.
             m.Position = {5, 5, 5};
             m.Scale = {3, 3, 3};
             m.Parent = parent;
             m.LocalPosition = {1, 0, 0};
             m.LocalScale = {0.5f, 0.5f, 1};
             m.LocalRotation = {0, 0, 45};
         },
         {11, 0, 0}, {0.5f, 0.5f, 1}, 45.0f},
    };
    for (const Case& c : cases)
    {
        Fx_Base* fx = Play("fx_anim", c.fill);
        ASSERT_NE(fx, nullptr) << c.what;
        const engine::Transform& t = fx->GameObject().Transform();
        EXPECT_NEAR(t.Position().x, c.position.x, 1e-4f) << c.what;
        EXPECT_NEAR(t.Position().y, c.position.y, 1e-4f) << c.what;
        EXPECT_NEAR(t.Position().z, c.position.z, 1e-4f) << c.what;
        EXPECT_NEAR(t.LocalScale().x, c.scale.x, 1e-4f) << c.what;
        EXPECT_NEAR(t.LocalScale().y, c.scale.y, 1e-4f) << c.what;
        EXPECT_NEAR(t.Rotation(), c.rotation, 1e-3f) << c.what;
    }
    // A parented effect follows its parent.
    Fx_Base* fx = Play("fx_anim", cases[3].fill);
    // The parent's 20 plus the local 1 gives 21, without a further call to the effect.
    parent->Transform().SetLocalPosition({20.0f, 0.0f, 0.0f});
    EXPECT_NEAR(fx->GameObject().Transform().Position().x, 21.0f, 1e-4f);
}

TEST_F(EffectControllerTest, WithoutAutoDestroyAnEffectStaysUntilDespawned)
{
    Fx_Base* fx = Play("fx_anim", [](Msg_BattleFX& m) { m.AutoDestroy = false; });
    ASSERT_NE(fx, nullptr);
    // 600 frames are 10 s, twenty times the effect's own length, so a despawn booked by mistake
    // would have shown by now.
    RunFrames(600);
    EXPECT_TRUE(fx->GameObject().ActiveSelf());
    MessageManager::SendMessage(MessageID::Call_Battle_DespawnFx,
                                engine::Payload(std::make_shared<engine::Ref<GameObject>>(&fx->GameObject())));
    // The despawn request was sent as an ordinary message, so frames must run before its result
    // can be seen.
    RunFrames(2);
    EXPECT_FALSE(fx->GameObject().ActiveSelf());
    EXPECT_EQ(pool->SpawnCount(), 0);
}

TEST_F(EffectControllerTest, AParticleEffectGoesAfterTenSecondsWhateverItsLength)
{
    Fx_Base* fx = Play("fx_particle");
    ASSERT_NE(dynamic_cast<Fx_Particle*>(fx), nullptr);
    auto* particles = fx->GameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(particles->PlayOnStart());
    EXPECT_TRUE(particles->IsPlaying());
    // The reported duration is a fixed 10 s and not the 1 s of the particle system.
    EXPECT_EQ(fx->GetDuration(), 10.0f);
    // 590 frames are about 9.83 s, still inside the 10 s; the 12 that follow bring it to about
    // 10.03 s.
    RunFrames(590);
    EXPECT_TRUE(fx->GameObject().ActiveSelf());
    RunFrames(12);
    EXPECT_FALSE(fx->GameObject().ActiveSelf());
    // Played again on reuse.
    EXPECT_EQ(Play("fx_particle"), fx);
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(EffectControllerTest, ARunningSkeletalEffectRestartsRatherThanTakingTheFirstAnimation)
{
    Fx_Base* fx = Play("fx_spine", [](Msg_BattleFX& m) { m.AutoDestroy = false; });
    ASSERT_NE(dynamic_cast<Fx_Spine*>(fx), nullptr);
    auto* state = fx->GameObject().GetComponent<engine::skeleton::SkeletonAnimation>()->GetAnimationState();
    ASSERT_NE(state->GetCurrent(0), nullptr);
    // Nothing was playing before, so the first clip of the skeleton is taken and its 2 s become
    // the duration.
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "First");
    EXPECT_FLOAT_EQ(fx->GetDuration(), 2.0f);

    // Switches the clip behind the effect's back, so that a restart can be told from a return to
    // "First".
    state->SetAnimation(0, "Second", true);
    RunFrames(30);
    // Half a second has passed, which makes the track time of 0 after the restart meaningful.
    ASSERT_GT(state->GetCurrent(0)->TrackTime(), 0.4f);
    // Called on the effect itself, since PlayFx would take another instance from the pool.
    fx->Play(pool);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Second");
    EXPECT_EQ(state->GetCurrent(0)->TrackTime(), 0.0f);
    EXPECT_TRUE(fx->IsLoop());
    EXPECT_FLOAT_EQ(fx->GetDuration(), 3.0f);
}

TEST_F(EffectControllerTest, UnknownNamesAndEmptyObjects)
{
    // Nothing is written to this folder, so the names below have no template in a bundle.
    boot_testing::BundleFolder folder("fx_controller");
    AssetBundleManager::Instance().Init({});
    EXPECT_EQ(Play("fx_nowhere"), nullptr);
    // The pool writes this line when it is given an empty template, which is how a missing effect
    // gets reported.
    EXPECT_EQ(log.Count("AddObject:fx_nowhere"), 1u);
    EXPECT_FALSE(pool->ContainsObject("fx_nowhere"));

    MessageManager::SendMessageImmediate(MessageID::Call_Battle_LoadFx,
                                         engine::Payload(std::make_shared<std::map<std::string, int32_t>>(
                                             std::map<std::string, int32_t>{{"fx_missing", 3}})));
    EXPECT_EQ(log.Count("AddObject:fx_missing"), 1u);
    EXPECT_FALSE(pool->ContainsObject("fx_missing"));
    // Three instances were asked for, but PreSpawn is reached only after a template has loaded, so
    // none was made.
    EXPECT_EQ(pool->GameObject().ChildCount(), 0u);

    // An object without any effect kind is shown but not given a despawn.
    EXPECT_EQ(Play("fx_empty"), nullptr);
    // 700 frames are more than 11 s, longer than the longest duration the other templates report.
    RunFrames(700);
    EXPECT_EQ(pool->SpawnCount(), 1);
}

TEST_F(EffectControllerTest, BundleTemplatesLoadOnFirstUseAndInAdvance)
{
    boot_testing::BundleFolder folder("fx_bundle");
    AssetBundleManager::Instance().Init({});
    FxTemplates::Register();
    // The two files differ in one parameter each, so the checks below can tell that a value came
    // from its own file.
    folder.Write("fx", {{"fx_glow.object", R"({"template": "Fx_Base", "parameters": {"duration": "0.25"}})"},
                        {"fx_halo.object", R"({"template": "Fx_Base", "parameters": {"loop": "true"}})"}});
    MessageManager::SendMessageImmediate(MessageID::Call_Battle_LoadFx,
                                         engine::Payload(std::make_shared<std::map<std::string, int32_t>>(
                                             std::map<std::string, int32_t>{{"fx_halo", 2}})));
    // Prepared instances wait as children of the pool's object, so the child count shows how many
    // were made.
    EXPECT_EQ(pool->GameObject().ChildCount(), 2u);
    Fx_Base* halo = Play("fx_halo");
    ASSERT_NE(halo, nullptr);
    EXPECT_TRUE(halo->IsLoop());
    EXPECT_EQ(pool->GameObject().ChildCount(), 2u); // a prepared instance was taken, none made

    // This name was not in the load message, so PlayFx itself has to load the template.
    Fx_Base* glow = Play("fx_glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->GetDuration(), 0.25f);
    EXPECT_EQ(glow->GameObject().Name(), "fx_glow");
}

TEST_F(EffectControllerTest, TheControllerAnswersItsRequestAtOnce)
{
    // Stands in for a component that needs the controller and learns of it through the response
    // message.
    struct Asker : MessageListener
    {
        engine::Ref<BattleEffectController> answer;
        void AddMessageListener() override { AddListener(MessageID::Response_Battle_FxController); }
        void OnMessage(MessageID, MessageListener*, const engine::Payload& data) override
        {
            if (const auto c = data.As<engine::Ref<BattleEffectController>>())
                answer = *c;
        }
    };
    auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
    // Both request and response are sent immediately, so the answer is there on the next line
    // without a frame running.
    asker->SendMessageImmediate(MessageID::Request_Battle_FxController);
    EXPECT_EQ(asker->answer.Get(), controller);
}

class TouchFxTest : public engine::testing::EngineTest
{
protected:
    TouchFxTest()
    {
        GameObject::Create("MessageController")->AddComponent<MessageController>();
        camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        GameObject* host = GameObject::Create("TouchFx");
        // The host stays switched off until the object list and the camera are filled in, so that
        // its components start with both in place.
        host->SetActive(false);
        pool = host->AddComponent<ObjectSpawnPool>();
        pool->ObjectList.emplace_back(TouchFxContoroller::ObjectName, [](GameObject&) {});
        touch = host->AddComponent<TouchFxContoroller>();
        touch->GlobalUICamera = camera;
        host->SetActive(true);
    }
    // Press and release get a frame each, so they arrive as two separate steps. The point is the
    // same as in the position check below.
    void Tap()
    {
        engine::Input::PushPointerDown({640.0f, 360.0f});
        RunFrames(1);
        engine::Input::PushPointerUp({640.0f, 360.0f});
        RunFrames(1);
    }
    engine::Camera* camera = nullptr;
    ObjectSpawnPool* pool = nullptr;
    TouchFxContoroller* touch = nullptr;
};

TEST_F(TouchFxTest, RipplesOnlyWhileSwitchedOnAndGoAfterASecond)
{
    // No enable message has been sent yet, so this tap shows that ripples are off at the start.
    Tap();
    EXPECT_EQ(pool->SpawnCount(), 0);
    MessageManager::SendMessage(MessageID::Call_TouchFx_Enable);
    RunFrames(1);
    Tap();
    ASSERT_EQ(pool->SpawnCount(), 1);
    // The expected point is computed with the same depth constant as the ripple's, so the test
    // holds if that constant changes.
    const Vector3 expected = camera->ScreenToWorldPoint({640.0f, 360.0f, TouchFxContoroller::ScreenDepth});
    EXPECT_EQ(pool->SpawnList()[0]->Transform().Position(), expected);
    // 62 frames are about 1.03 s, just past the ripple's one second.
    RunFrames(62);
    EXPECT_EQ(pool->SpawnCount(), 0);
    MessageManager::SendMessage(MessageID::Call_TouchFx_Disable);
    RunFrames(1);
    Tap();
    EXPECT_EQ(pool->SpawnCount(), 0);
}

class BattleResourceControllerTest : public engine::testing::EngineTest
{
protected:
    model_testing::FixtureTables tables;
};

TEST_F(BattleResourceControllerTest, ListsTheConditionEffectsOnceEachAtFive)
{
    // Both rows share fx_stun_start to test that a name is listed once. One reference has no '#',
    // and some columns are empty.
    tables.Set<Table_Condition_info>(
        "condition_enum_name,resource_start_name,resource_play_name,resource_play_name_2,resource_end_name,"
        "resource_end_timming,ui_icon_resource_name\n"
        "stun,fx_stun_start#2,fx_stun#1,,fx_stun_end#2,,icon_stun\n"
        "burn_dot,fx_stun_start#2,fx_burn,fx_burn_b#3,,fx_burn_tick#2,icon_burn\n");
    // The rows must be set before this call, which loads the tables the controller reads.
    Table_Manager::Instance().Init(true);
    auto* resources = engine::GameObject::Create("Resources")->AddComponent<BattleResourceController>();
    MessageManager::SendMessageImmediate(MessageID::Call_Battle_Stage_Ready);
    // The shared name stays at 5 and does not add up to 10. Anchor numbers are cut off, fx_burn
    // counts without one, and neither empty columns nor icon names appear.
    const std::map<std::string, int32_t> expected{{"fx_stun_start", 5}, {"fx_stun", 5},   {"fx_stun_end", 5},
                                                  {"fx_burn", 5},       {"fx_burn_b", 5}, {"fx_burn_tick", 5}};
    EXPECT_EQ(resources->PreloadFxNames(), expected);
}

} // namespace
