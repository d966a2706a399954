#pragma once

#include <memory>

class Data_Character_Valkyrie;
class Table_Character;

/// One heroine of the album: her row, and the player's model of her when the player's data
/// holds one (owned or not yet owned).
struct TavrinInfo
{
    std::shared_ptr<Data_Character_Valkyrie> ValData;
    std::shared_ptr<const Table_Character> ValTable;

    /// The model, or a new not-yet-owned one built from the row.
    std::shared_ptr<Data_Character_Valkyrie> ModelOrPreview() const;
};
