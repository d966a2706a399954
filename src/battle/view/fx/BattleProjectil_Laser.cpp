/*
 * Draws a beam by stretching its root along X. SetImpl puts the root at the start point, turns it
 * towards the end point and tweens the X scale from 0 to the distance; when that completes, Arrive
 * ends the flight and applies the hit.
 */
#include "battle/view/fx/BattleProjectil_Laser.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCharacter.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Projectile_Base.h"

float BattleProjectil_Laser::BeamAngle(engine::Vector2 direction)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A zero direction has no angle, and dividing by its length would give NaN.
    if (length <= 0.0f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. For (-1, -1)
    // the ratio is -0.707 and the angle 135, which the sign of y turns into -135.
    const float angle = std::acos(std::clamp(direction.x / length, -1.0f, 1.0f)) * 57.29578f;
    return direction.y < 0.0f ? -angle : angle;
}

void BattleProjectil_Laser::SetImpl(const std::shared_ptr<Data_Projectile_Base>& projectileData)
{
    _projectileData = std::dynamic_pointer_cast<Data_Projectile_Target>(projectileData);
    if (!_projectileData)
        return;
    const Data_Projectile_Target& data = *_projectileData;
    const engine::Vector2 d{data.EndPosition.x - data.StartPosition.x, data.EndPosition.y - data.StartPosition.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::Transform& transform = Root().Transform();
    transform.SetLocalScale({0.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(BeamAngle(d));
    transform.SetPosition(data.StartPosition);
    // The beam's parts are drawn at the attacker's depth.
    if (const BattleCharacter* attacker = data.Attacker.Get())
    {
        const float z = attacker->GameObject().Transform().Position().z;
        for (size_t i = 0; i < GameObject().ChildCount(); ++i)
        {
            engine::Transform& part = GameObject().GetChild(i)->Transform();
            const engine::Vector3 local = part.LocalPosition();
            part.SetLocalPosition({local.x, local.y, z});
        }
    }
    const engine::Ref<BattleProjectil_Laser> self(this);
    const uint64_t flight = Flight();
    // The scale ends at the distance itself: from (0, 0) to (-3, -3) it grows to the root of 18,
    // about 4.24.
    engine::tween::To([&transform] { return transform.LocalScale().x; },
                      [&transform](float x) {
                          engine::Vector3 scale = transform.LocalScale();
                          scale.x = x;
                          transform.SetLocalScale(scale);
                      },
                      length, data.Duration)
        .SetTarget(engine::tween::Target(Root()))
        .SetEase(data.MoveEase)
        .OnComplete([self, flight] {
            if (BattleProjectil_Laser* projectile = self.Get(); projectile != nullptr && projectile->Flight() == flight)
                projectile->Arrive();
        });
}

void BattleProjectil_Laser::Arrive()
{
    // This copy keeps the data alive if a listener called during Collision starts a new flight and
    // replaces the member.
    const std::shared_ptr<Data_Projectile_Target> data = _projectileData;
    if (!Collision(data->DestroyDelay))
        return;
    // The root stays at the beam's start, so the effect is moved to the far end separately.
    if (engine::GameObject* collision = CollisionFx.Get())
        collision->Transform().SetPosition(data->EndPosition);
    if (data->AttackType != Type_Attack::None && ApplyHit(*data))
        SendHitSound(*data);
}
