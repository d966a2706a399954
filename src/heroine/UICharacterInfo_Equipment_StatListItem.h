#pragma once

#include <vector>

#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One stat: its icon, name and value with the enchant part, and, below the level cap, the
/// value at the next level with its arrow and box.
class UICharacterInfo_Equipment_StatListItem : public UIListItemBase
{
public:
    struct Info
    {
        Type_Attribution Attribution = Type_Attribution::None; // None: the row is not used
        int32_t Value = 0;        // the piece's own value at its level
        int32_t NextValue = 0;    // the own value at the level shown as next
        bool IsMax = false;       // at the level cap: no next value
        int32_t EnchantValue = 0; // the part from the enchantments
    };

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;
    engine::Ref<engine::ui::Text> NextStatValue;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> NextBox;
    /// One picture per stat, at stat - 1.
    std::vector<std::string> StatIcons;

    void UpdateInfo() override;
};
