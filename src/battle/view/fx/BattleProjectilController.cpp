/*
 * Turns a shot message into a flying projectile: it takes an instance from the pool on its own
 * object, points the projectile at that instance and calls Set.
 */
#include "battle/view/fx/BattleProjectilController.h"

#include "records/Msg_BattleSkill.h"
#include "battle/view/fx/BattleProjectil.h"
#include "battle/view/fx/FxTemplates.h"
#include "resources/ResourceLoad.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"

void BattleProjectilController::AwakeImpl()
{
    _spawnPool = GetComponent<ObjectSpawnPool>();
}

void BattleProjectilController::AddMessageListener()
{
    AddListener(MessageID::Call_Battle_ShotArrow);
}

void BattleProjectilController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    ObjectSpawnPool* pool = _spawnPool.Get();
    const auto shot = data.As<Msg_BattleShotArrow>();
    if (msgID != MessageID::Call_Battle_ShotArrow || pool == nullptr || !shot)
        return;
    engine::GameObject* object = pool->Spawn(shot->ObjectName);
    // The bundle is asked after a failed spawn; once its template is added under the same name,
    // the second Spawn can build from it.
    if (object == nullptr)
        if (const ResourceLoad::ObjectPtr asset = ResourceLoad::GetProjectile(shot->ObjectName))
        {
            pool->AddObject(shot->ObjectName, FxTemplates::BundleTemplate(asset));
            object = pool->Spawn(shot->ObjectName);
        }
    if (object == nullptr)
        return;
    BattleProjectil* projectile = object->GetComponentInChildren<BattleProjectil>(true);
    if (projectile == nullptr)
    {
        // Not a projectile: nothing flies, and the instance is not left handed out.
        pool->Despawn(object);
        return;
    }
    // Must come before Set, which positions, scales and tweens the root; otherwise the nested
    // object would move and the pooled one stay behind.
    if (&projectile->GameObject() != object)
        projectile->PoolObject = object;
    projectile->Set(shot->ProjectileData, pool);
}
