#pragma once
// One cell of the roulette's reel.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
}

/// One cell of the reel.
class UIEventPanel_Roulette_Slot : public MessageListener
{
public:
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::GameObject> Background;
    int32_t index = 0;

    /// Shows the goods, the count also when it is 1, and the cell's background.
    void SetSlot(int32_t curType, int32_t id, int32_t count);
    void SetIndex(int32_t i) { index = i; }
    /// Moves the cell's local x to count × duration over 0.25 s.
    void MoveSlot(float duration, int32_t count);
};
