/*
 * Moves a projectile from its start to its end point and delivers the hit there. SetImpl picks a
 * straight move or a three-point path from ArcHeight, and the tween's completion calls Arrive with
 * that choice, which also decides whether the hit is sounded.
 */
#include "battle/view/fx/BattleProjectil_Target.h"

#include <cmath>
#include <vector>

#include "battle/BattleCharacter.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Projectile_Base.h"

void BattleProjectil_Target::SetImpl(const std::shared_ptr<Data_Projectile_Base>& projectileData)
{
    _projectileData = std::dynamic_pointer_cast<Data_Projectile_Target>(projectileData);
    if (!_projectileData)
        return;
    const Data_Projectile_Target& data = *_projectileData;
    engine::Transform& transform = Root().Transform();
    transform.SetPosition(data.StartPosition);
    // Faces the way the attacker faces.
    engine::Vector3 scale = transform.LocalScale();
    const BattleCharacter* attacker = data.Attacker.Get();
    // The lossy scale includes the parents, so an attacker flipped by a parent object counts as
    // mirrored too.
    const bool mirrored = attacker != nullptr && attacker->GameObject().Transform().LossyScale().x < 0.0f;
    // Dropping the old sign first keeps a reused instance from carrying over the last flight's
    // facing: a scale of -2 becomes 2 for an attacker that is not mirrored.
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    transform.SetLocalScale(scale);

    const engine::Ref<BattleProjectil_Target> self(this);
    const uint64_t flight = Flight();
    const bool straight = !(data.ArcHeight > 0.0f);
    engine::tween::Tween tween;
    if (straight)
        tween = engine::tween::Move(transform, data.EndPosition, data.Duration);
    else
    {
        // The middle point's height is the arc height itself, a world height.
        const engine::Vector3 middle{(data.StartPosition.x + data.EndPosition.x) * 0.5f, data.ArcHeight,
                                     (data.StartPosition.z + data.EndPosition.z) * 0.5f};
        tween = engine::tween::Path(transform, {data.StartPosition, middle, data.EndPosition}, data.Duration);
    }
    tween.SetEase(data.MoveEase).OnComplete([self, flight, straight] {
        if (BattleProjectil_Target* projectile = self.Get(); projectile != nullptr && projectile->Flight() == flight)
            projectile->Arrive(straight);
    });
}

// Collision comes first, so a flight that has already ended applies nothing. ApplyHit stands
// before the straight test because the other order would skip the damage of arcs.
void BattleProjectil_Target::Arrive(bool straight)
{
    const std::shared_ptr<Data_Projectile_Target> data = _projectileData;
    if (!Collision(data->DestroyDelay) || data->AttackType == Type_Attack::None)
        return;
    // Only a straight flight reports its hit to the sound player.
    if (ApplyHit(*data) && straight)
        SendHitSound(*data);
}
