/*
 * Supplies the functions that fill a newly created effect or projectile object. Register makes the
 * two placeholders known by name, and when one is built it takes its settings from
 * ObjectAsset::Building(), the asset under construction. BundleTemplate works from the other side:
 * it wraps one asset in a function that instantiates it under a pooled object.
 */
#include "battle/view/fx/FxTemplates.h"

#include <charconv>
#include <string>

#include "battle/view/fx/BattleProjectil_Laser.h"
#include "battle/view/fx/BattleProjectil_Target.h"
#include "resources/BundleAsset.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"

namespace
{
// The fallback is used for a null asset, a missing or negative value, and text that is not a
// number to its end, such as "0.5s".
float Seconds(const ObjectAsset* asset, std::string_view key, float fallback)
{
    const std::string_view text = asset != nullptr ? asset->Parameter(key) : std::string_view();
    float value = fallback;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value >= 0.0f ? value : fallback;
}

bool Flag(const ObjectAsset* asset, std::string_view key)
{
    const std::string_view text = asset != nullptr ? asset->Parameter(key) : std::string_view();
    return text == "true" || text == "1";
}

std::string_view Kind(const ObjectAsset* asset)
{
    return asset != nullptr ? asset->Parameter("kind") : std::string_view();
}

void Effect(engine::GameObject& root)
{
    // May be null; the three readers below then give one second, no loop and the frame animation.
    const ObjectAsset* asset = ObjectAsset::Building();
    const float duration = Seconds(asset, "duration", 1.0f);
    const bool loop = Flag(asset, "loop");
    if (Kind(asset) == "particle")
    {
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        particles->SetDuration(duration);
        particles->SetLoop(loop);
        particles->SetStartLifetime(0.0f);
        particles->SetSize({0.6f, 0.6f});
        return;
    }
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    // This single state carries the duration and loop flag, which Fx_Animator reports as the
    // effect's length and looping.
    animator->AddState("Play", engine::skeleton::AnimationClip{"Play", duration, loop, {}});
    // No picture of that name exists: the backend draws a box labelled with the effect.
    auto* box = root.AddComponent<engine::SpriteRenderer>();
    box->SetSize({0.6f, 0.6f});
    box->SetColor({1.0f, 0.85f, 0.3f, 0.6f});
    box->SetSortingOrder(10);
}

engine::GameObject* Part(const char* name, engine::GameObject& root, engine::Color color)
{
    engine::GameObject* part = engine::GameObject::Create(name, &root);
    auto* box = part->AddComponent<engine::SpriteRenderer>();
    box->SetSize({0.3f, 0.3f});
    box->SetColor(color);
    box->SetSortingOrder(11);
    // Parts start hidden, so a new projectile shows none of them until one is activated.
    part->SetActive(false);
    return part;
}

void Projectile(engine::GameObject& root)
{
    const bool laser = Kind(ObjectAsset::Building()) == "laser";
    // The two projectile types are siblings, so one branch is cast to the base to give the
    // conditional a common type.
    BattleProjectil* projectile = laser ? static_cast<BattleProjectil*>(root.AddComponent<BattleProjectil_Laser>())
                                        : root.AddComponent<BattleProjectil_Target>();
    projectile->FlyingFx = Part("FlyingFx", root, {0.9f, 0.9f, 0.4f, 0.8f});
    projectile->CollisionFx = Part("CollisionFx", root, {1.0f, 0.4f, 0.2f, 0.8f});
    projectile->DestroyFx = Part("DestroyFx", root, {0.6f, 0.6f, 0.6f, 0.6f});
}
} // namespace

void FxTemplates::Register()
{
    engine::Templates::Register(Fx_Base, Effect);
    engine::Templates::Register(Projectile_Base, Projectile);
}

ObjectSpawnPool::Template FxTemplates::BundleTemplate(std::shared_ptr<const ObjectAsset> asset)
{
    if (!asset)
        return {};
    // Captures the shared pointer by value, so the asset lives as long as the template does.
    return [asset](engine::GameObject& root) {
        // Instantiate may return null, in which case the pooled object stays without a body.
        if (engine::GameObject* body = asset->Instantiate(&root))
            body->SetName(root.Name());
    };
}
