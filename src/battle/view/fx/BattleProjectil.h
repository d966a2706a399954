#pragma once
// The base of the projectile kinds: flying, collision and destroy effects and the way back
// to the pool.

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Projectile_Base;
class Data_Projectile_Target;
class ObjectSpawnPool;

namespace engine
{
class GameObject;
}

/// A projectile on its template. Set switches the flying effect on and starts the flight of
/// the kind; Collision ends it: collision effect now, destroy effect after a delay, back to
/// the pool 2 real seconds later. Attacker and target are weak handles: a target gone or dead
/// when the flight ends takes no hit, and a collision while the projectile is despawning does
/// nothing. A flight cut short by a new Set leaves nothing behind: its pending steps belong
/// to the old flight and are dropped.
class BattleProjectil : public MessageListener
{
public:
    static constexpr float DespawnTime = 2.0f;

    engine::Ref<engine::GameObject> FlyingFx;
    engine::Ref<engine::GameObject> CollisionFx;
    engine::Ref<engine::GameObject> DestroyFx;
    /// The pool's instance this projectile moves and gives back (its own object when unset):
    /// a bundle template builds the projectile one level under the pooled object.
    engine::Ref<engine::GameObject> PoolObject;

    void Set(const std::shared_ptr<Data_Projectile_Base>& projectileData, ObjectSpawnPool* pool);
    /// Ends the flight; false when it had ended already.
    bool Collision(float delay);

    bool IsDespawning() const { return _despawn; }

protected:
    virtual void SetImpl(const std::shared_ptr<Data_Projectile_Base>& /*projectileData*/) {}
    void OnDisable() override;

    engine::GameObject& Root() const;
    /// The flight number, so that a step of an earlier flight of this instance does nothing.
    uint64_t Flight() const { return _flight; }
    /// Applies the carried hit to a target still alive; false when there is none.
    static bool ApplyHit(const Data_Projectile_Target& data);
    void SendHitSound(const Data_Projectile_Target& data);

private:
    static void Show(const engine::Ref<engine::GameObject>& fx, bool on);

    engine::Ref<ObjectSpawnPool> _pool;
    bool _despawn = false;
    uint64_t _flight = 0;
};
