#pragma once
// A reward cell of the result screens: an icon and an amount.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "resources/ResourceLoad.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class UIBattleResultRewardItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Amount;

    /// The icon and the amount with thousands separators; the heroine piece flag changes
    /// nothing shown.
    void Set(const ResourceLoad::SpritePtr& sprite, int32_t amount, int32_t valkyriePiece);
};
