#pragma once
// Another player's heroine team fought in a 1v1 or 3v3 arena battle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Data_Team_Heroine.h"

class Data_Team_Valkyrie;

/// An arena opponent's team. It behaves like the player's heroine team, but keeps the power
/// the server reported, and without a given leader it leads with whatever slot 0 holds.
class Data_Team_Enemy : public Data_Team_Heroine
{
public:
    Data_Team_Enemy(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
                    bool teamLocked, const std::vector<int32_t>& valkyrieIDList, int32_t power);
    /// Slots from the opponent's heroine models (0 for an absent one), a new formation of row
    /// `formationID` at `formationLevel`, and the list bound.
    Data_Team_Enemy(int32_t leaderID, int32_t formationID, int32_t formationLevel,
                    std::shared_ptr<const ValkyrieList> valkyrieList, int32_t power);

    bool Locked = false;

    void Set(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
             bool teamLocked, const std::vector<int32_t>& valkyrieIDList);
    void SetLock(bool teamLocked) { Locked = teamLocked; }

    /// The power as reported, not recomputed.
    int32_t Power() const override { return _power; }
    /// The team in the player's form, with this index, display name, leader, formation object
    /// and slot ids; no heroine list bound.
    std::shared_ptr<Data_Team_Valkyrie> Copy() const;

private:
    int32_t _power = 0;
};
