#pragma once
// What a card AI graph reads and does in the hand that asked it to fill a slot.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Ref.h"

class UISkillCard;

/// The hand's side of a card AI: its cards by position, and moving a card beside its twin so
/// that the two merge. The hand implements it and hands itself to its AI, which answers the
/// hand's slot requests through the request's callback; so the AI does not depend on the
/// hand's class.
class AICardHand
{
public:
    static constexpr int32_t MaxCardCount = 8; // hand positions and the hand limit's cap
    static constexpr int32_t MaxCardRank = 3;
    using CardList = std::array<engine::Ref<UISkillCard>, MaxCardCount>;

    virtual const CardList& ActiveCardList() const = 0;
    /// Moves the card at `startIndex` to `endIndex`, shifting the cards between.
    virtual void MoveCard(int32_t startIndex, int32_t endIndex) = 0;
    /// Lays the hand out again (merging neighbouring twins) and calls `callBack` when done.
    virtual void UpdateCardList(std::function<void()> callBack) = 0;

protected:
    ~AICardHand() = default;
};
