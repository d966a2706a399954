#pragma once

#include <cstdint>

#include "ui/UIButtonBase.h"

/// The fixed preview of what a personal reward holds: gold, stamina and a potion.
class UIGuild_Button_PersonalRewardInfo : public UIButtonBase
{
public:
    static constexpr int32_t Gold = 5000;
    static constexpr int32_t Heart = 30;
    static constexpr int32_t Potion = 1001;
    static constexpr int32_t PotionCount = 1;

protected:
    void OnClickImpl() override;
};
