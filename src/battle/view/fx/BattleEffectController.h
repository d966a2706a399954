#pragma once
// The battle's one effect player: effects spawned from a pool, started, placed and given back.

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Fx_Base;
class Msg_BattleFX;
class ObjectSpawnPool;

namespace engine
{
class GameObject;
}

/// Shows every visual effect of a battle on `Call_Battle_SpawnFx`; the per-unit effect player
/// calls PlayFx directly, as it needs the started effect back. The effect templates are the
/// pool's, registered under their effect names; a name the pool does not know yet is loaded
/// from the effect bundle on first use.
class BattleEffectController : public MessageListener
{
public:
    /// Spawns, starts and places one effect; null when no template has the name.
    Fx_Base* PlayFx(const Msg_BattleFX& msgFx);
    /// Gives the effect back to the pool after `delay` real seconds (0: at once).
    void DespawnFx(engine::GameObject* fx, float delay);
    /// Sets the render layer of the node and of all its descendants.
    static void ChangeLayer(engine::GameObject* layerRoot, int layer);

    ObjectSpawnPool* Pool() const { return _pool.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    /// Registers the effect bundle's template of that name; false when there is none.
    bool LoadTemplate(const std::string& name);

    engine::Ref<ObjectSpawnPool> _pool;
};
