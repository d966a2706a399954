/*
 * Fills one reel cell with goods and can slide it sideways by a tween.
 */
#include "events/UIEventPanel_Roulette_Slot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

// Reel cell -----------------------------------------------------------------------------------

void UIEventPanel_Roulette_Slot::SetSlot(int32_t curType, int32_t id, int32_t count)
{
    if (Slot)
        Slot->Set(curType, id, count, true, true);
    kit::Show(Background, true);
}

void UIEventPanel_Roulette_Slot::MoveSlot(float duration, int32_t count)
{
    // `duration` acts as a distance here: 50 with a `count` of 3 moves the cell to local x 150,
    // not by 150.
    engine::tween::LocalMoveX(GameObject().Transform(), static_cast<float>(count) * duration, 0.25f);
}
