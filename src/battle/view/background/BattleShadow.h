#pragma once
// Ground shadows under the battle units.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine
{
class SpriteRenderer;
}

/// On the shadow template: after each frame's updates the shadow keeps its local x and z and
/// sets its local y to 0, so that it stays on the ground while the figure above bobs.
class BattleShadow : public engine::Component
{
public:
    engine::Ref<engine::SpriteRenderer> ShadowImage;

protected:
    void LateUpdate() override;

private:
    engine::Vector3 _pos;
};
