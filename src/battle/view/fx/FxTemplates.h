#pragma once
// The templates of the battle's effect and projectile objects.

#include <memory>

#include "game/ObjectSpawnPool.h"

class ObjectAsset;

/// Registers "Fx_Base", the effect placeholder of the effect bundle's objects, and
/// "Projectile_Base", the projectile of the projectile bundle's. An effect reads its
/// parameters "duration" (seconds, default 1), "loop" ("true" or "1") and "kind"
/// ("particle" for a particle system, otherwise a frame animation) and is drawn as a
/// labelled box; a projectile reads "kind" ("laser" for a beam, otherwise a missile) and
/// carries the inactive parts "FlyingFx", "CollisionFx" and "DestroyFx".
class FxTemplates
{
public:
    static constexpr const char* Fx_Base = "Fx_Base";
    static constexpr const char* Projectile_Base = "Projectile_Base";

    static void Register();

    /// A pool template that builds the bundle object under the pooled instance, named like
    /// it; an empty template (which the pool reports) for a missing object.
    static ObjectSpawnPool::Template BundleTemplate(std::shared_ptr<const ObjectAsset> asset);
};
