#pragma once
// The seam through which the battle reaches a side's card hand.

#include <cstddef>
#include <memory>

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
    /// The card at `index` of the hand's active cards, in deal order; null for an empty place
    /// or an index beyond the hand (the tutorial battle plays fixed places of the hand).
    virtual std::shared_ptr<Data_Card> ActiveCardData(size_t /*index*/) const { return nullptr; }
};
