#pragma once
// A team: an ordered row of fighter slots with an index, a name and a play style.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_AI.h"
#include "engine/Payload.h"

class Data_Character;
class Data_Formation;

/// The base of the three team forms: the player's heroine teams (`Data_Team_Valkyrie`),
/// another player's heroine team in the arenas (`Data_Team_Enemy`) and the monsters of one
/// stage phase (`Data_Team_Monster`). A slot holds a fighter id; 0 is an empty slot.
///
/// Before a battle the caller makes each team ready with the mode's operation: formation buffs
/// apply and hit points refill, the arenas adding 70 % of each fighter's hit points.
class Data_Team : public engine::PayloadObject
{
public:
    Data_Team() = default;
    ~Data_Team() override = default;
    Data_Team(const Data_Team&) = delete;
    Data_Team& operator=(const Data_Team&) = delete;

    /// Normal team number, arena attack 0 / defence 1, or 3v3 sub-team.
    int32_t Index = 0;
    /// The automatic play style; nothing in the models changes it.
    Type_AI AIType = Type_AI::Attack;

    /// The team's own name, or the localised "ui_common_<Index + 1>" when it has none.
    std::string Name() const;

    virtual int32_t Power() const { return 0; }
    /// Ready for a stage, maze or raid battle.
    virtual void PlayReady() {}
    /// Ready for a 1v1 arena battle.
    virtual void PlayPvPReady() {}
    /// Ready for a 3v3 arena battle.
    virtual void PlayPvP3vs3Ready() {}
    /// The fighter of a slot; none for an empty, unknown or out-of-range slot.
    virtual std::shared_ptr<Data_Character> GetCharacterDataByIndex(int32_t slot) const;
    /// Applies the opposing formation's debuff to every fighter and refills them.
    virtual void SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>& formationData);
    virtual void ResetEnemyFormationDebuff() {}

protected:
    std::vector<int32_t> _characterIDList;
    std::string _name;
};
