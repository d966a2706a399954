#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class UICommonRewardSlot;
namespace engine::ui
{
class Text;
}

/// One daily step: matches needed, its three rewards and the step number.
class UIPvP3vs3InfoDailyRewardSlot : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> ChallengeNumber;
    std::vector<engine::Ref<UICommonRewardSlot>> ItemSlots;
    int32_t Index = 0;
};
