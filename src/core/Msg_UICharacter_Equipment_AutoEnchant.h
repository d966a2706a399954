#pragma once
// The automatic enchant step.

#include <cstdint>

/// The automatic enchant step (Event_CharacterInfo_Equipment_Click_AutoEnchant): target and current
/// percent and the next material. Travels as a
/// std::shared_ptr<Msg_UICharacter_Equipment_AutoEnchant>.
struct Msg_UICharacter_Equipment_AutoEnchant
{
    float targetPer = 0.0f;
    float currentPer = 0.0f;
    int32_t ItemID = 0;
};
