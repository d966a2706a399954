#pragma once
// An enhancement material chosen.

#include <cstdint>

/// An enhancement material chosen (Event_CharacterInfo_Equipment_Click_EnhanceItem). Travels as a
/// std::shared_ptr<Msg_UICharacter_Equipment_ItemSelected>.
struct Msg_UICharacter_Equipment_ItemSelected
{
    int32_t ItemID = 0;
    int32_t Count = 0;
    float Rate = 0.0f;
    int32_t GetCount = 0;
};
