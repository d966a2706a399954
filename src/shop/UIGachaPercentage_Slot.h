#pragma once
// Part of the summon odds popup "UIGachaPercentage".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine
class Table_Character;
class Table_Gacha_custom_group;

/// One heroine line of the odds: her name, her share and the pick-up mark.
class UIGachaPercentage_Slot : public MessageListener
{
public:
    std::vector<engine::Ref<engine::ui::Text>> Names;
    std::vector<engine::Ref<engine::ui::Text>> Percents;
    engine::Ref<engine::GameObject> Pickup;

    void SetInfo(const std::string& key, float value, bool pickup);
};
