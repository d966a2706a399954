/*
 * Runs the part of a flight that the projectile kinds share. Set resets the effects and hands over
 * to the kind's SetImpl; the kind calls Collision on arrival, whose delayed step gives the root
 * object back to the pool. Delayed steps compare _flight with the number they captured, and
 * _despawn lets one Collision through per flight.
 */
#include "battle/view/fx/BattleProjectil.h"

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleFX.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Projectile_Base.h"

void BattleProjectil::Show(const engine::Ref<engine::GameObject>& fx, bool on)
{
    if (engine::GameObject* object = fx.Get())
        object->SetActive(on);
}

engine::GameObject& BattleProjectil::Root() const
{
    return PoolObject ? *PoolObject.Get() : GameObject();
}

void BattleProjectil::Set(const std::shared_ptr<Data_Projectile_Base>& projectileData, ObjectSpawnPool* pool)
{
    ++_flight;
    // The flight's tween and the delayed return to the pool are both targeted at the root, so this
    // stops whichever is pending.
    engine::tween::KillTarget(engine::tween::Target(Root()));
    Show(FlyingFx, true);
    Show(CollisionFx, false);
    Show(DestroyFx, false);
    _despawn = false;
    _pool = pool;
    SetImpl(projectileData);
    SendMessageImmediate(MessageID::Event_BattleSound_SkillProjectileStart);
}

bool BattleProjectil::Collision(float delay)
{
    if (_despawn)
        return false;
    // Set before the message goes out, so a listener that calls back into Collision gets false.
    _despawn = true;
    if (CollisionFx)
    {
        SendMessageImmediate(MessageID::Event_BattleSound_SkillProjectileCollision);
        Show(CollisionFx, true);
    }
    Show(FlyingFx, false);
    const engine::Ref<BattleProjectil> self(this);
    const uint64_t flight = _flight;
    // With a delay of 0.2 the destroy effect shows 0.2 s after the collision and the despawn is
    // due at 2.2 s.
    engine::tween::DelayedCall(delay, [self, flight] {
        BattleProjectil* projectile = self.Get();
        if (projectile == nullptr || projectile->_flight != flight)
            return;
        if (projectile->DestroyFx)
        {
            projectile->SendMessageImmediate(MessageID::Event_BattleSound_SkillProjectileDestroy);
            Show(projectile->DestroyFx, true);
        }
        if (ObjectSpawnPool* pool = projectile->_pool.Get())
            pool->Despawn(&projectile->Root(), DespawnTime);
    }).SetTarget(engine::tween::Target(Root()));
    return true;
}

bool BattleProjectil::ApplyHit(const Data_Projectile_Target& data)
{
    return BattleCharacter::ApplyProjectileHit(data);
}

void BattleProjectil::SendHitSound(const Data_Projectile_Target& data)
{
    auto sound = std::make_shared<Msg_BattleSoundSkillHit>();
    sound->Target = data.Target;
    // Damage 1 sounds as a hit, damage 0 as a miss.
    sound->Hit = data.Damage >= 1;
    SendMessageImmediate(MessageID::Event_BattleSound_SkillHit, engine::Payload(sound));
}

void BattleProjectil::OnDisable()
{
    MessageListener::OnDisable();
    Show(FlyingFx, false);
    Show(CollisionFx, false);
    Show(DestroyFx, false);
}
