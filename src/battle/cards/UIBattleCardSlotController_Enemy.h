#pragma once
// The PvP opponent's action slot bar.

#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"

/// The player's bar reduced for the other player's team (group 4): the same slots and marks,
/// no sounds with them and no reset offer, slots only ever dropped (a side that lost a unit
/// keeps the smaller count), and a reset that gives back no awaken points.
class UIBattleCardSlotController_Enemy : public UIBattleCardSlotController_Valkyrie
{
public:
    UIBattleCardSlotController_Enemy();

    void UpdateSlotCountImpl() override;
    void OnClickReset() override;
};
