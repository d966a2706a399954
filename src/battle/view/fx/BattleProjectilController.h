#pragma once
// The battle's projectile launcher.

#include "core/MessageListener.h"
#include "engine/Ref.h"

class ObjectSpawnPool;

/// Spawns the projectile of `Call_Battle_ShotArrow` from its pool (a name the pool does not
/// know yet is loaded from the projectile bundle) and starts it.
class BattleProjectilController : public MessageListener
{
public:
    ObjectSpawnPool* Pool() const { return _spawnPool.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Ref<ObjectSpawnPool> _spawnPool;
};
