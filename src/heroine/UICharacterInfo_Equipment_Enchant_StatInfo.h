#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class Table_Enchant;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// One stat line: the stat's name and its value with a sign.
class UICharacterInfo_Equipment_Enchant_StatInfo : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;

    /// The stat (a `Type_Attribution` value, 0 for none) and its value; none empties the line.
    void Set(int32_t stat, int32_t value);
};

/// Shows a row's four stats on the first four of `lines` and empties the others; no row
/// empties them all.
void ShowEnchantStats(const std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>>& lines,
                      const Table_Enchant* row);
