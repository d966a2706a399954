#pragma once
// A level-up material and how many.

#include <cstdint>
#include <memory>

class Table_Item;

/// A level-up material and how many (Event_CharacterInfo_Level_Press_LevelUp). Travels as a
/// std::shared_ptr<Msg_UICharacter_Leveltem_Count>.
struct Msg_UICharacter_Leveltem_Count
{
    std::shared_ptr<const Table_Item> ItemData;
    int32_t ItemCount = 0;
};
