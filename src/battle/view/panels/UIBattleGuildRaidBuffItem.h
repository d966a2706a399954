#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class Table_Guild_buff_info;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One line of the raid buff list.
class UIBattleGuildRaidBuffItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Info;

    /// The row's icon, and its explanation with both values as percentages of one decimal.
    void Set(const Table_Guild_buff_info& table);
};
