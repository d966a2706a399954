#pragma once
// Small helpers the group arena's opponent cards and slots share: the opponent at a place and
// a picture hidden when there is none.

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "ui/UISprite.h"

namespace pvp3_opponents_parts
{

inline std::shared_ptr<Data_PvPEnemy> EnemyAt(const std::shared_ptr<Data_PvP3vs3>& pvp, int32_t index)
{
    if (!pvp || index < 0 || static_cast<size_t>(index) >= pvp->Enemies.size())
        return nullptr;
    return pvp->Enemies[static_cast<size_t>(index)];
}

/// The picture on `image`, hidden when there is none.
inline bool ShowPicture(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<const Sprite>& sprite)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return false;
    const bool found = ui_sprite::Apply(*i, sprite);
    if (i->GameObject().ActiveSelf() != found)
        i->GameObject().SetActive(found);
    return found;
}

} // namespace pvp3_opponents_parts
