#pragma once
// The status condition kind of the Shield group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"
#include "core/Type_Attack.h"

/// A damage shield or the divine shield.
class CharacterCondition_Shield : public CharacterCondition_Duration
{
public:
    /// What one hit left: the part the shield took and the part that goes on.
    struct ShieldResult
    {
        int32_t defendValue = 0;
        int32_t unableDefendValue = 0;
    };

    CharacterCondition_Shield(GC_CONDITION_COMMON_PARAMS, int32_t hp, int32_t turn);
    int32_t ShieldHp() const { return _shieldHp; }
    int32_t ShieldMaxHp() const { return _shieldMaxHp; }

    /// One hit on a damage shield: it absorbs up to its HP and passes the rest on, shows what
    /// it took, and ends when emptied. A shield inside a mixed condition ends the whole mix
    /// on its first hit, whatever HP it has left.
    ShieldResult Damage_Shiled(const std::string& attackerName, Type_Attack attack, int32_t damage);

    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override;

private:
    int32_t _shieldHp = 0;
    int32_t _shieldMaxHp = 0;
};
