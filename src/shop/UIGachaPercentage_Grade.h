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

/// One grade row of the odds: the grade's label and its share.
class UIGachaPercentage_Grade : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Grade;
    engine::Ref<engine::ui::Text> TMP_Percent;

    void SetGradePercent(const std::string& grade, float value);
};
