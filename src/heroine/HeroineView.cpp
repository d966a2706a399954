/*
 * Draws a heroine's rebirth stars and awakening mark onto objects the caller passes in, reads her
 * favourite flag from the save store, and picks her rows out of the skin table. The functions keep
 * no state of their own: each call works from its arguments, SaveManager or Table_Manager, so a
 * screen refreshes by calling again.
 */
#include "heroine/HeroineView.h"

#include "core/EnumName.h"
#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace heroine_view
{

void SetRebirthAndAwaken(const engine::Ref<engine::GameObject>& rebirth, const engine::Ref<engine::ui::Image>& awaken,
                         const std::vector<std::string>& awakenSprites, const Data_Character_Valkyrie& valkyrie,
                         std::string_view owner)
{
    // Hiding comes first because the same objects are redrawn for the next heroine: with Rebirth 0
    // neither branch below would clear the earlier one's stars.
    kit::Show(rebirth, false);
    kit::Show(awaken, false);
    if (engine::GameObject* stars = rebirth.Get(); stars != nullptr && valkyrie.Rebirth > 0)
    {
        stars->SetActive(true);
        for (size_t i = 0; i < stars->ChildCount(); ++i)
            stars->GetChild(i)->SetActive(static_cast<int32_t>(i) < valkyrie.Rebirth);
    }
    // Awaken counts from 1 and the sprite list from 0, so Awaken 2 takes entry 1.
    if (valkyrie.Awaken >= 1 && awaken)
    {
        kit::Show(awaken, true);
        kit::SetSpriteEntry(awaken, awakenSprites, valkyrie.Awaken - 1, "awakening mark", owner);
    }
}

std::string FavoriteKey(int32_t valkyrieID)
{
    return std::string(EnumToString(SaveManager::Key::ValkyrieFavorite)) + "_" + std::to_string(valkyrieID);
}

bool IsFavorite(int32_t valkyrieID)
{
    return SaveManager::GetInt(FavoriteKey(valkyrieID), 0) == 1;
}

std::vector<std::shared_ptr<const Table_Character_skin>> SkinRowsOf(int32_t valkyrieID)
{
    std::vector<std::shared_ptr<const Table_Character_skin>> rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        if (row && row->charactor_id == valkyrieID)
            rows.push_back(row);
    return rows;
}

} // namespace heroine_view
