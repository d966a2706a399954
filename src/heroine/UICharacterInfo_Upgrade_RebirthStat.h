#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Type_Attribution.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One stat line of the rebirth tab and result screen, before and after.
class UICharacterInfo_Upgrade_RebirthStat : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> StatIcon;
    std::vector<std::string> StatIcons;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> PrevStatValue;
    engine::Ref<engine::ui::Text> NextStatValue;

    void Set(Type_Attribution attribution, int32_t before, int32_t after);
};
