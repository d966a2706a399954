#pragma once
// The skins of a heroine for the skin screen.

#include <cstdint>
#include <memory>
#include <vector>

class Table_Character_skin;

/// The skins of a heroine for the skin screen (Event_CharacterInfo_SkinData_Load). Travels as a
/// std::shared_ptr<Msg_Characters_SkinInfo>.
struct Msg_Characters_SkinInfo
{
    int32_t CurrentvalkyrieDataID = 0;
    std::vector<std::shared_ptr<const Table_Character_skin>> SendSkinTable;
};
