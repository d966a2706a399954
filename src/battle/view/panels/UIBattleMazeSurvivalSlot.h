#pragma once

#include <cstdint>
#include <memory>

class Data_Character_Valkyrie;

/// A maze team slot as the survivor popup fills it. The maze lobby's heroine slot is one; the
/// popup's template builds it by its template name, so the battle does not link the lobby.
class UIBattleMazeSurvivalSlot
{
public:
    virtual ~UIBattleMazeSurvivalSlot() = default;
    /// Team slot `index` holds `valkyrie`, dimmed when `dead` in the run.
    virtual void ShowTeamSlot(int32_t index, bool dead, std::shared_ptr<Data_Character_Valkyrie> valkyrie) = 0;
    /// Team slot `index` is empty: only its number shows.
    virtual void ShowEmptyTeamSlot(int32_t index) = 0;
};
