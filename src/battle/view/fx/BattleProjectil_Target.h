#pragma once
// A missile: straight or along an arc from the attacker to a point on the target.

#include <memory>

#include "battle/view/fx/BattleProjectil.h"

class BattleProjectil_Target : public BattleProjectil
{
protected:
    void SetImpl(const std::shared_ptr<Data_Projectile_Base>& projectileData) override;

private:
    void Arrive(bool straight);

    std::shared_ptr<Data_Projectile_Target> _projectileData;
};
