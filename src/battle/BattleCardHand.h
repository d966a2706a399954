#pragma once
// The seam through which the battle reaches a side's card hand.

#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;

/// One side's card hand as the battle sees it (the cards subsystem's
/// `UIBattleCardController` implements it). The battle team keeps its own side's hand.
class BattleCardHand
{
public:
    virtual ~BattleCardHand() = default;

    /// Asks the side's automatic-play graph for a target for the card; null when it finds
    /// none.
    virtual engine::Ref<BattleCharacter> GetAITargetResearch(const Data_Card& card) = 0;
};
