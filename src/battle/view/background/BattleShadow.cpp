/*
 * Overwrites the local height in LateUpdate, after whatever the frame's updates gave it.
 */
#include "battle/view/background/BattleShadow.h"

#include "engine/GameObject.h"

void BattleShadow::LateUpdate()
{
    engine::Transform& transform = GameObject().Transform();
    const engine::Vector3 local = transform.LocalPosition();
    _pos = {local.x, 0.0f, local.z};
    transform.SetLocalPosition(_pos);
}
