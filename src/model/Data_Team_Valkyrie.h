#pragma once
// A team of the player's heroines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Data_Team_Heroine.h"

/// A team of the player's heroines: a saved normal team, an arena attack or defence team,
/// the maze team, the team handed to a battle, or an opponent's team shown in the arena
/// screens. A team built with members but no leader leads with its first filled slot.
class Data_Team_Valkyrie : public Data_Team_Heroine
{
public:
    /// An empty team, then `Set` with these values.
    Data_Team_Valkyrie(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
                       const std::vector<int32_t>& valkyrieIDList);
    /// Slots from the given heroine models (0 for an absent one), a new formation of row
    /// `formationID` at `formationLevel`, and the given list bound.
    Data_Team_Valkyrie(int32_t index, int32_t leaderID, int32_t formationID, int32_t formationLevel,
                       std::shared_ptr<const ValkyrieList> valkyrieList);
    /// Four empty slots and the formation of row `formationID` at level 1.
    Data_Team_Valkyrie(int32_t index, int32_t formationID);

    void Set(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
             const std::vector<int32_t>& valkyrieIDList);

    /// The summed power of the resolving heroines, each recomputed first.
    int32_t Power() const override;
    /// The number of filled slots.
    int32_t EnableValkyrieCount() const;
    /// Empties the first slot holding `id`; a removed leader passes to the first filled slot.
    void RemoveValkyrie(int32_t id);
    /// A new team with this index, display name, leader, formation object and slot ids; no
    /// heroine list is bound to it.
    std::shared_ptr<Data_Team_Valkyrie> Copy() const;
};
