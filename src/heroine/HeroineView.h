#pragma once
// What the info window, the heroine list and the skin popup share about a heroine: her rebirth
// stars and awakening mark, her favourite flag and her skin rows.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
}
class Data_Character_Valkyrie;
class Table_Character_skin;

namespace heroine_view
{

/// The rebirth stars and the awakening mark of a heroine: both hidden, then the container
/// shown with child i active exactly when i < rebirth, and the mark shown with entry
/// awaken - 1 when she is awakened at all.
void SetRebirthAndAwaken(const engine::Ref<engine::GameObject>& rebirth, const engine::Ref<engine::ui::Image>& awaken,
                         const std::vector<std::string>& awakenSprites, const Data_Character_Valkyrie& valkyrie,
                         std::string_view owner);

/// The per-user key of a heroine's favourite flag: "ValkyrieFavorite_" + id.
std::string FavoriteKey(int32_t valkyrieID);
/// The stored flag reads 1; any other value (none stored reads 0) is not a favourite.
bool IsFavorite(int32_t valkyrieID);

/// The skin rows of heroine `valkyrieID`, in table order.
std::vector<std::shared_ptr<const Table_Character_skin>> SkinRowsOf(int32_t valkyrieID);

} // namespace heroine_view
