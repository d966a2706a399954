#pragma once
// An enchant material chosen in the equipment screen.

#include <cstdint>

/// An enchant material chosen in the equipment screen
/// (Event_CharacterInfo_Equipment_Click_EnchantItem,
/// Event_CharacterInfo_Equipment_EnchantItem_RoadValue). Travels as a
/// std::shared_ptr<Msg_CharacterInfoEquipmentSelectionItem>.
struct Msg_CharacterInfoEquipmentSelectionItem
{
    int32_t ItemID = 0;
    int32_t Count = 0;
    float Rate = 0.0f;
};
