/*
 * Writes an enchantment row's stats to text lines as a name and a signed value. ShowEnchantStats
 * gathers the row's four attribution pairs and calls Set on each line, where stat 0 stands for an
 * empty one.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_StatInfo.h"

#include <string>

#include "core/Type_Attribution.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "tables/Table_Enchant.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Equipment_Enchant_StatInfo::Set(int32_t stat, int32_t value)
{
    const bool shown = stat != 0;
    const auto attribution = static_cast<Type_Attribution>(stat);
    if (engine::ui::Text* name = StatName.Get())
        name->SetText(shown ? GameUtil::GetStatName(attribution) : std::string());
    // Only a plus is added here: values 5 and 0 get one, a negative value gets no prefix.
    if (engine::ui::Text* text = StatValue.Get())
        text->SetText(shown ? (value < 0 ? "" : "+") + GameUtil::ToStatValueString(attribution, value, true)
                            : std::string());
}

void ShowEnchantStats(const std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>>& lines,
                      const Table_Enchant* row)
{
    // A null row yields four zero pairs, so the loop below clears the lines without a separate
    // path.
    const std::pair<int32_t, int32_t> stats[] = {
        row ? std::pair{row->attribution1, row->attribution1_value} : std::pair{0, 0},
        row ? std::pair{row->attribution2, row->attribution2_value} : std::pair{0, 0},
        row ? std::pair{row->attribution3, row->attribution3_value} : std::pair{0, 0},
        row ? std::pair{row->attribution4, row->attribution4_value} : std::pair{0, 0}};
    for (size_t i = 0; i < lines.size(); ++i)
        if (UICharacterInfo_Equipment_Enchant_StatInfo* line = lines[i].Get())
        {
            // With six lines, indexes 4 and 5 lie past the array and take the zero pair.
            const auto [stat, value] = i < std::size(stats) ? stats[i] : std::pair{0, 0};
            line->Set(stat, value);
        }
}
