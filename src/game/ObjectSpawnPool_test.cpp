/*
 * Drives the pool through its public calls inside the engine fixture, with one template, "fx",
 * registered for each test. Frames are run by hand, both to let destruction take effect and to
 * move delayed returns forward. The checks read the pool's counts, the active flags, the parents
 * and the identity of the returned pointers, which shows whether an instance was reused or newly
 * built.
 */
#include "game/ObjectSpawnPool.h"

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class ObjectSpawnPoolTest : public engine::testing::EngineTest
{
protected:
    ObjectSpawnPoolTest()
    {
        poolObject = engine::GameObject::Create("Pool");
        pool = poolObject->AddComponent<ObjectSpawnPool>();
        // The "child" object marks this factory's work, so a later test can tell it from a second
        // factory offered under the same name.
        EXPECT_TRUE(pool->AddObject("fx", [](engine::GameObject& root) { engine::GameObject::Create("child", &root); }));
    }

    engine::GameObject* poolObject = nullptr;
    ObjectSpawnPool* pool = nullptr;
};

TEST_F(ObjectSpawnPoolTest, SpawnReusesTheEarliestReturnedInstance)
{
    auto* a = pool->Spawn("fx");
    auto* b = pool->Spawn("fx");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "fx");
    EXPECT_NE(a->Find("child"), nullptr); // the template built its tree
    EXPECT_EQ(pool->SpawnCount(), 2);

    // Returned in the reverse order on purpose: a still comes out first below, because creation
    // order decides and not the order of return.
    pool->Despawn(b);
    pool->Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool->SpawnCount(), 0);
    EXPECT_EQ(pool->Spawn("fx"), a); // earliest created reusable one
    EXPECT_EQ(pool->Spawn("fx"), b);

    // Despawning twice, or what the pool did not hand out, changes nothing.
    pool->Despawn(a);
    pool->Despawn(a);
    auto* stranger = engine::GameObject::Create("stranger");
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger->ActiveSelf());
    pool->Despawn(nullptr);
    // Only b is out now: a was returned, and the stranger never counted.
    EXPECT_EQ(pool->SpawnCount(), 1);
}

TEST_F(ObjectSpawnPoolTest, SwitchedOffButNotReturnedIsStillOut)
{
    auto* a = pool->Spawn("fx");
    a->SetActive(false);
    // a is inactive but still in the spawned list, so the pool has to build a second instance.
    EXPECT_NE(pool->Spawn("fx"), a);
}

TEST_F(ObjectSpawnPoolTest, RegistrationAndUnknownNames)
{
    engine::testing::LogRecorder log;
    EXPECT_FALSE(pool->AddObject("empty", ObjectSpawnPool::Template()));
    EXPECT_EQ(log.Count("AddObject:empty", engine::LogType::Error), 1u);
    EXPECT_FALSE(pool->ContainsObject("empty"));
    EXPECT_EQ(pool->Spawn("unknown"), nullptr);

    // The first template of a name stays.
    EXPECT_TRUE(pool->AddObject("fx", [](engine::GameObject& root) { engine::GameObject::Create("other", &root); }));
    // Finding "child" shows that the first factory is still used, although the second registration
    // also gave true.
    EXPECT_NE(pool->Spawn("fx")->Find("child"), nullptr);

    auto* empty = engine::GameObject::Create("EmptyPool")->AddComponent<ObjectSpawnPool>();
    EXPECT_EQ(empty->Spawn(), nullptr);
    EXPECT_NE(pool->Spawn(), nullptr); // the first registered template

    engine::Templates::Register("Fx/Spark", [](engine::GameObject& root) { engine::GameObject::Create("spark", &root); });
    pool->AddObject("Spark", "Fx/");
    pool->AddObject("Nothing", "Fx/");
    EXPECT_TRUE(pool->ContainsObject("Spark"));
    EXPECT_FALSE(pool->ContainsObject("Nothing"));
    auto* spark = pool->Spawn("Spark");
    ASSERT_NE(spark, nullptr);
    // The instance carries the pool name, not the full "Fx/Spark" under which the engine knows the
    // template.
    EXPECT_EQ(spark->Name(), "Spark");
    EXPECT_NE(spark->Find("spark"), nullptr);
    // The engine's templates are not held by this pool, so they are cleared here to keep
    // "Fx/Spark" out of later tests.
    engine::Templates::Clear();
}

TEST_F(ObjectSpawnPoolTest, DelayedReturnsRunOnRealTimeAndReplaceEachOther)
{
    engine::Time::SetTimeScale(0.0f); // a paused game does not hold real-time returns
    auto* a = pool->Spawn("fx");
    pool->Despawn(a, 0.5f);
    pool->Despawn(a, 1.0f); // replaces the first
    // 45 frames are 0.75 s, past the replaced delay of 0.5 s but short of 1 s. The next 20 bring
    // the total to about 1.08 s.
    RunFrames(45, 1.0 / 60.0);
    EXPECT_TRUE(a->ActiveSelf());
    RunFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(a->ActiveSelf());

    auto* b = pool->Spawn("fx");
    pool->Despawn(b, 0.5f);
    pool->Despawn(b); // at once, and nothing later
    EXPECT_FALSE(b->ActiveSelf());
    auto* c = pool->Spawn("fx");
    EXPECT_EQ(c, a); // the earliest reusable
    // About 0.67 s, longer than the cancelled 0.5 s. As b and c are the same object as a, a
    // leftover timer would switch c off here.
    RunFrames(40, 1.0 / 60.0);
    EXPECT_TRUE(c->ActiveSelf());

    pool->Despawn(c, 0.0f);
    EXPECT_FALSE(c->ActiveSelf());
    // The time scale is shared engine state, so it is set back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// Holders sometimes destroy an instance themselves (with a parent it was attached to): it
// leaves the count, and its pending delayed return goes with it.
TEST_F(ObjectSpawnPoolTest, InstancesDestroyedOutsideThePoolAreForgotten)
{
    auto* a = pool->Spawn("fx");
    auto* b = pool->Spawn("fx");
    pool->Despawn(a, 1.0f);
    pool->Despawn(b, 1.0f);
    EXPECT_EQ(pool->DelayedDespawnCount(), 2);
    engine::GameObject::Destroy(a);
    // Destruction takes effect as the frame runs; the counts below rely on the handle to a being
    // dead by then.
    RunFrames(1);
    EXPECT_EQ(pool->SpawnCount(), 1);
    EXPECT_EQ(pool->DelayedDespawnCount(), 1);
    EXPECT_EQ(pool->SpawnList(), std::vector<engine::GameObject*>{b});

    // 70 frames are about 1.17 s, enough for the 1 s return of b to fall due.
    RunFrames(70, 1.0 / 60.0);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pool->SpawnCount(), 0);
    EXPECT_EQ(pool->DelayedDespawnCount(), 0);

    // A return pending for an instance that dies before it is due leaves nothing behind.
    auto* c = pool->Spawn("fx");
    pool->Despawn(c, 0.5f);
    engine::GameObject::Destroy(c);
    // c's delay runs out here with its instance dead: the entry is dropped and nothing is
    // returned.
    RunFrames(40, 1.0 / 60.0);
    auto* d = pool->Spawn("fx");
    pool->Despawn(d, 0.5f);
    // Only d's return is counted, with no remnant of c in either number.
    EXPECT_EQ(pool->DelayedDespawnCount(), 1);
    EXPECT_EQ(pool->SpawnCount(), 1);
}

TEST_F(ObjectSpawnPoolTest, SnapshotsAndBulkOperations)
{
    auto* holder = engine::GameObject::Create("holder");
    auto* a = pool->Spawn("fx");
    auto* b = pool->Spawn("fx");
    // Moved away from the pool so that the parent checks can tell Despawn, which brings it back,
    // from DespawnAll, which does not.
    a->SetParent(holder);
    pool->Despawn(b, 1.0f);

    const auto snapshot = pool->SpawnList();
    for (auto* o : snapshot)
        pool->Despawn(o);
    // The snapshot keeps both pointers while the pool's own list empties during the loop.
    EXPECT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(pool->SpawnCount(), 0);
    EXPECT_EQ(a->Parent(), poolObject); // given back under the pool

    a = pool->Spawn("fx");
    a->SetParent(holder);
    pool->DespawnAll();
    EXPECT_EQ(a->Parent(), holder); // stays where it was
    EXPECT_FALSE(a->ActiveSelf());
    // a is lent again while still under the holder, so destroying the holder next takes a with it.
    EXPECT_EQ(pool->Spawn("fx"), a);

    // An instance destroyed with a parent it was attached to is not reused.
    engine::GameObject::Destroy(holder);
    RunFrames(1);
    engine::testing::LogRecorder log;
    auto* fresh = pool->Spawn("fx");
    ASSERT_NE(fresh, nullptr);
    // The search meets the dead a first, logs once and builds fresh, although b is idle behind it.
    EXPECT_EQ(log.Count("Spawn:fx e:"), 1u);

    // fresh must be inactive first: a single active instance would keep the list filled and "fx"
    // registered.
    pool->DespawnAll();
    pool->DeactiveDestroyAll();
    RunFrames(1);
    EXPECT_FALSE(pool->ContainsObject("fx")); // no instance left: unregistered
}

TEST_F(ObjectSpawnPoolTest, PreSpawnAndDestroyAll)
{
    pool->PreSpawn("fx", 3);
    EXPECT_EQ(poolObject->ChildCount(), 3u);
    EXPECT_FALSE(poolObject->GetChild(0)->ActiveSelf());
    // The preloaded instance is handed out instead of a fourth being built.
    EXPECT_EQ(pool->Spawn("fx"), poolObject->GetChild(0));
    pool->DestroyAll();
    RunFrames(1);
    EXPECT_EQ(poolObject->ChildCount(), 0u);
    EXPECT_TRUE(pool->ContainsObject("fx"));

    auto* preloaded = engine::GameObject::Create("Preloaded");
    // Kept inactive so that the pool wakes only at SetActive(true) below, after ObjectList and
    // PreloadCount are filled in.
    preloaded->SetActive(false);
    auto* scenePool = preloaded->AddComponent<ObjectSpawnPool>();
    scenePool->ObjectList = {{"hit", [](engine::GameObject&) {}}, {"miss", nullptr}};
    scenePool->PreloadCount = 2;
    preloaded->SetActive(true);
    EXPECT_TRUE(scenePool->ContainsObject("hit"));
    EXPECT_FALSE(scenePool->ContainsObject("miss"));
    // Two for "hit" and none for "miss", whose empty template was skipped.
    EXPECT_EQ(preloaded->ChildCount(), 2u);
}

} // namespace
