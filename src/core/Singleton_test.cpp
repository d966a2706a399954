/*
 * Checks the ways Singleton's Instance() can answer: the stored instance, one found in the scene,
 * a newly created one, or null after quitting. The stored reference is a static that outlives a
 * single test, so the tests rely on it reading null once its object is gone. Log checks go with
 * the results, since duplicates and quitting are reported only there.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/testing/EngineFixture.h"

// Test singletons, outside any namespace so that their objects carry plain names.
class SingletonProbe : public Singleton<SingletonProbe>
{
};

// Asks for its own instance while it wakes, as singletons often do.
class SingletonSelfAsking : public Singleton<SingletonSelfAsking>
{
public:
    // Stays null until Awake has run.
    SingletonSelfAsking* seenInAwake = nullptr;

protected:
    // Runs inside AddComponent, before the outer Instance() call has stored anything. The nested
    // call takes the same lock again, which is why the mutex is recursive, and must find this very
    // component by searching.
    void Awake() override { seenInAwake = Instance(); }
};

namespace
{

// Both texts must match Singleton.h to the letter, double space and spelling included, because
// they are counted by their wording.
constexpr const char* QuitWarning =
    "[Singleton] Instance 'SingletonProbe' already destroyed on application quit. Won't create again - returning null.";
constexpr const char* DuplicateError = "[Singleton] Something went really wrong  - there should never be more than 1 "
                                       "singleton! Reopenning the scene might fix it.";

using SingletonTest = engine::testing::EngineTest;

TEST_F(SingletonTest, CreatesOneInstanceUnderAPersistentHolder)
{
    SingletonProbe* first = SingletonProbe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SingletonProbe::Instance(), first);

    engine::GameObject* holder = engine->FindObjectByName("Singleton");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetScene(), &engine->PersistentScene());
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->GetChild(0)->Name(), "SingletonProbe");
    EXPECT_EQ(&first->GameObject(), holder->GetChild(0));

    // A second singleton type shares the holder.
    SingletonSelfAsking::Instance();
    EXPECT_EQ(holder->ChildCount(), 2u);

    // It survives a scene load that unloads everything else.
    engine->RegisterScene("Next", [](engine::Scene&) { engine::GameObject::Create("next root"); });
    engine->LoadScene("Next", false);
    RunFrames(1);
    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsFoundAndNothingIsCreated)
{
    auto* placed = engine::GameObject::Create("placed")->AddComponent<SingletonProbe>();
    EXPECT_EQ(SingletonProbe::Instance(), placed);
    // No holder either: it is made only on the creating path.
    EXPECT_EQ(engine->FindObjectByName("Singleton"), nullptr);

    // Once it is destroyed, the next call creates another.
    placed->GameObject().Destroy();
    // Lets the destruction take effect, so that neither the stored reference nor the search yields
    // the old component.
    RunFrames(1);
    SingletonProbe* created = SingletonProbe::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GameObject().Name(), "SingletonProbe");
}

TEST_F(SingletonTest, TwoInTheSceneLogOnceAndTheFoundOneIsKept)
{
    auto* a = engine::GameObject::Create("a")->AddComponent<SingletonProbe>();
    auto* b = engine::GameObject::Create("b")->AddComponent<SingletonProbe>();
    SingletonProbe* chosen = SingletonProbe::Instance();
    EXPECT_TRUE(chosen == a || chosen == b);
    EXPECT_EQ(log.Count(DuplicateError, engine::LogType::Error), 1u);
    // Answered from the stored reference before the search, so the duplicate error is not logged
    // again.
    EXPECT_EQ(SingletonProbe::Instance(), chosen);
    EXPECT_EQ(SingletonProbe::Instance(), chosen);
    EXPECT_EQ(log.Count(DuplicateError, engine::LogType::Error), 1u);
}

TEST_F(SingletonTest, NothingIsCreatedOnceTheApplicationQuits)
{
    engine->NotifyQuit();
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);
    EXPECT_EQ(engine->FindObjectByName("Singleton"), nullptr);
    // The warning comes with each refused call; exactly one was made here.
    EXPECT_EQ(log.Count(QuitWarning, engine::LogType::Warning), 1u);
}

TEST_F(SingletonTest, AnInstanceAskingForItselfWhileWakingGetsItself)
{
    SingletonSelfAsking* instance = SingletonSelfAsking::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->seenInAwake, instance);
    // A second child would mean that the nested call had created an instance of its own.
    EXPECT_EQ(engine->FindObjectByName("Singleton")->ChildCount(), 1u);
}

} // namespace
