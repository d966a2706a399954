#pragma once
// Part of the first-purchase offer popup "UIPopup_FirstPurchase": the offered goods, their price
// and the countdown to the end of the offer.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class InducementPurchaseChecker;
class UICommonRewardSlot;
class UIString;

/// One content cell of the offer.
class UIFirstPurchase_Item : public MessageListener
{
public:
    engine::Ref<UICommonRewardSlot> Slot;

    void Set(int32_t type, int32_t id, int32_t count);
};
