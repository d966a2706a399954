#pragma once
// A beam that grows from the attacker to a point on the target.

#include <memory>

#include "battle/view/fx/BattleProjectil.h"

class BattleProjectil_Laser : public BattleProjectil
{
public:
    /// The beam's turn about Z, in degrees: the unsigned angle between `direction` and the X
    /// axis, negative when it points down.
    static float BeamAngle(engine::Vector2 direction);

protected:
    void SetImpl(const std::shared_ptr<Data_Projectile_Base>& projectileData) override;

private:
    void Arrive();

    std::shared_ptr<Data_Projectile_Target> _projectileData;
};
