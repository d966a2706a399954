#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Table_Guild_buff_info;

/// The stat lines of one buff: the explanation's lines with the values now, and beside each
/// line the value at the next level.
class UIGuild_BuffStat : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> BuffStatValue;
    std::vector<engine::Ref<engine::ui::Text>> BuffStatValue2;

    /// `row` is the row of the level (the level-1 row at level 0); `nextRow` the row of the
    /// level after it, or null.
    void Set(int32_t level, const Table_Guild_buff_info& row, const Table_Guild_buff_info* nextRow);
};
