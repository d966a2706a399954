/*
 * Plays battle effects out of an ObjectSpawnPool on the same object. A spawn message leads to
 * PlayFx, which takes an instance from the pool, loads the template if the name is new, attaches
 * the fitting Fx_Base kind, starts it, books its despawn and places it. Load messages fill the
 * pool in advance by the same template path, and despawn messages hand an instance back at once.
 * The pool is found in AwakeImpl, and without it the load, spawn and despawn requests do nothing.
 */
#include "battle/view/fx/BattleEffectController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "records/Msg_BattleFX.h"
#include "battle/view/fx/Fx_Animator.h"
#include "battle/view/fx/Fx_Particle.h"
#include "battle/view/fx/Fx_Spine.h"
#include "battle/view/fx/FxTemplates.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace
{
/// The effect component an object's contents call for; the first spawn attaches it and it
/// stays on the pooled instance.
Fx_Base* AttachFx(engine::GameObject& object)
{
    // The order decides for mixed objects: one with both an animator and a particle system becomes
    // an Fx_Animator.
    if (object.GetComponentInChildren<engine::skeleton::Animator>(true) != nullptr)
        return object.AddComponent<Fx_Animator>();
    if (object.GetComponentInChildren<engine::ParticleSystem>(true) != nullptr)
        return object.AddComponent<Fx_Particle>();
    if (object.GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true) != nullptr)
        return object.AddComponent<Fx_Spine>();
    // PlayFx still places an object of no known kind, but without a duration it books no despawn
    // for it.
    LogManager::Assert(false, "Fx_Base not found: " + object.Name());
    return nullptr;
}
} // namespace

void BattleEffectController::AwakeImpl()
{
    _pool = GetComponent<ObjectSpawnPool>();
}

void BattleEffectController::AddMessageListener()
{
    AddListener(MessageID::Call_Battle_LoadFx);
    AddListener(MessageID::Call_Battle_SpawnFx);
    AddListener(MessageID::Call_Battle_DespawnFx);
    AddListener(MessageID::Request_Battle_FxController);
}

void BattleEffectController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Call_Battle_LoadFx:
        // A name the pool already holds is skipped entirely, so a second request does not add
        // further instances.
        if (const auto counts = data.As<std::map<std::string, int32_t>>())
            for (const auto& [name, count] : *counts)
                if (_pool && !_pool->ContainsObject(name) && LoadTemplate(name))
                    _pool->PreSpawn(name, count);
        break;
    case MessageID::Call_Battle_SpawnFx:
        if (const auto msg = data.As<Msg_BattleFX>())
            PlayFx(*msg);
        break;
    case MessageID::Call_Battle_DespawnFx:
        if (const auto object = data.As<engine::Ref<engine::GameObject>>())
            DespawnFx(object->Get(), 0.0f);
        break;
    case MessageID::Request_Battle_FxController:
        SendMessageImmediate(MessageID::Response_Battle_FxController, engine::Payload(std::make_shared<engine::Ref<BattleEffectController>>(this)));
        break;
    default: break;
    }
}

// Uses _pool unchecked, so callers test it first, as OnMessage and PlayFx do.
bool BattleEffectController::LoadTemplate(const std::string& name)
{
    // A missing template reaches the pool as an empty one, which the pool reports.
    return _pool->AddObject(name, FxTemplates::BundleTemplate(ResourceLoad::GetFx(name)));
}

Fx_Base* BattleEffectController::PlayFx(const Msg_BattleFX& msgFx)
{
    ObjectSpawnPool* pool = _pool.Get();
    if (pool == nullptr)
        return nullptr;
    // The first attempt fails for a name not yet registered; the template is then loaded and the
    // spawn tried once more.
    engine::GameObject* fx = pool->Spawn(msgFx.FXName);
    if (fx == nullptr && LoadTemplate(msgFx.FXName))
        fx = pool->Spawn(msgFx.FXName);
    if (fx == nullptr)
    {
        engine::Log::Warning("FX없음:<color=#ff8000>[" + msgFx.FXName + "]</color>");
        return nullptr;
    }
    Fx_Base* effect = fx->GetComponent<Fx_Base>();
    if (effect == nullptr)
        effect = AttachFx(*fx);
    // Started and given its despawn before it is placed: all in this frame, nothing is drawn
    // in between.
    if (effect != nullptr)
    {
        effect->Play(pool);
        if (msgFx.AutoDestroy)
            pool->Despawn(fx, effect->GetDuration());
    }
    engine::Transform& transform = fx->Transform();
    // A pooled instance still carries the placement of its last use, so it is reset before the
    // record's values are applied.
    transform.SetLocalPosition({});
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(0.0f);
    transform.SetPosition(msgFx.Position);
    transform.SetRotation(msgFx.Rotation.z);
    engine::Vector3 scale = msgFx.Scale;
    if (msgFx.Flip)
        scale.x = -scale.x;
    transform.SetLocalScale(scale);
    // With a parent, the local values replace the world placement set above: Position, Rotation,
    // Scale and Flip then have no effect on the result.
    if (engine::GameObject* parent = msgFx.Parent.Get())
    {
        fx->SetParent(parent, false);
        transform.SetLocalPosition(msgFx.LocalPosition);
        transform.SetLocalScale(msgFx.LocalScale);
        transform.SetLocalRotation(msgFx.LocalRotation.z);
    }
    // A negative layer keeps the layers the template was built with.
    if (msgFx.Layer >= 0)
        ChangeLayer(fx, msgFx.Layer);
    return effect;
}

void BattleEffectController::DespawnFx(engine::GameObject* fx, float delay)
{
    if (ObjectSpawnPool* pool = _pool.Get())
        pool->Despawn(fx, delay);
}

void BattleEffectController::ChangeLayer(engine::GameObject* layerRoot, int layer)
{
    if (layerRoot != nullptr)
        layerRoot->SetLayerRecursively(layer);
}
