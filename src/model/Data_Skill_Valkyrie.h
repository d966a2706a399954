#pragma once
// A heroine's skill: level costs and level-dependent texts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EnumName.h"
#include "model/Data_Skill.h"

// clang-format off
#define GC_LIST_Data_Skill_Valkyrie_Text_KeyValue(X) \
    X(Level, 0) \
    X(SKillValue1, 1) \
    X(SKillValue2, 2) \
    X(ContinuanceTime, 3) \
    X(ActionRate, 4)
// clang-format on

/// A skill of a heroine. Active skills train through `Table_Basic_skill`, the awaken skill
/// through `Table_Awakening_skill`; leader and passive skills have no levels to train. Its
/// texts fill the placeholders of the level-up descriptions from the skill value table.
class Data_Skill_Valkyrie : public Data_Skill
{
public:
    GC_NESTED_ENUM(Text_KeyValue, GC_LIST_Data_Skill_Valkyrie_Text_KeyValue);

    static constexpr std::string_view Text_Key_Level = "@0@";
    static constexpr std::string_view Text_Key_Cooltime = "@1@";
    static constexpr std::string_view Text_Key_SkillValue1 = "@2_1@";
    static constexpr std::string_view Text_Key_SkillValue2 = "@2_2@";
    static constexpr std::string_view Text_Key_ContinuanceTime = "@3@";
    static constexpr std::string_view Text_Key_ActionRate = "@4@";

    using Data_Skill::Data_Skill;

    std::optional<std::string> Image_Card() const override;
    std::optional<std::string> Image_IconName() const override;
    std::shared_ptr<Data_Skill> Copy() const override;
    bool IsMaxLevel() const override { return Level == MaxLevel(); }

    /// True when the skill has no row.
    bool Empty() const { return !TableData(); }
    /// The level of the last cost row without gold (the level that has no further cost);
    /// 0 for leader and passive skills.
    int32_t MaxLevel() const;
    /// The cost of training the current level, from the first cost row of that level; 0
    /// without one.
    int32_t NextLevel_RequiredItemID() const;
    int32_t NextLevel_RequiredItemCount() const;
    int32_t NextLevel_RequiredGold() const;
    /// The `ID_Item::Skill_Max_Kit` that the current level costs; 0 or less means none.
    int32_t NextLevel_RequiredKitCount() const;
    /// Whether the skill's type has a cost row for the current level.
    bool HasLevelCost() const { return CurrentLevelCost().has_value(); }

    /// The localised level-up text: lines, each cut at "#" into cells.
    std::vector<std::vector<std::string>> GetExplanation_LevelUpText() const;

    /// Fills "@0@", "@2_1@", "@2_2@", "@3@" and "@4@" (in this order) for `level`; the cool
    /// time "@1@" stays.
    std::string ConvertEffectValue(int32_t level, std::string effectText) const;
    /// Fills every `replaceKey` with the value of `keyValue` at `level`.
    std::string ConvertEffectValue(int32_t level, std::string effectText, std::string_view replaceKey,
                                   Text_KeyValue keyValue) const;

    /// The values of the two graph variables of this skill's graph asset; none for a
    /// variable the table lacks.
    std::pair<std::optional<std::string>, std::optional<std::string>> GetFindSkillValue(
        std::string_view checkValue1Key, std::string_view checkValue2Key) const;

private:
    Data_Skill_Valkyrie(CopyTag tag, const Data_Skill_Valkyrie& original) : Data_Skill(tag, original) {}

    struct CostRow
    {
        int32_t needitem_id = 0;
        int32_t needitem_count = 0;
        int32_t gold = 0;
        int32_t token = 0;
    };
    std::optional<CostRow> CurrentLevelCost() const;
};
