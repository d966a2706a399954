#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class Data_User;
class Table_Character;
class UICommonGachaCharacterProduction;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One heroine of the album: her row, and the player's model of her when the player's data
/// holds one (owned or not yet owned).
struct TavrinInfo
{
    std::shared_ptr<Data_Character_Valkyrie> ValData;
    std::shared_ptr<const Table_Character> ValTable;

    /// The model, or a new not-yet-owned one built from the row.
    std::shared_ptr<Data_Character_Valkyrie> ModelOrPreview() const;
};
