/*
 * Answers questions about a heroine's skill from the game tables: its images, its training costs,
 * its level-up text and effect texts with the numbers filled in. Costs come from CurrentLevelCost,
 * which picks the table by skill type; the NextLevel methods each read one field of its result.
 * Effect texts pass through a chain of replacements, in which GetFindSkillValue fetches a base and
 * a growth value for the skill's graph and the level turns them into one number. A missing row or
 * value gives a default or leaves the placeholder in the text.
 */
#include "model/Data_Skill_Valkyrie.h"

#include <fmt/format.h>

#include "game/TextManager.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/ModelMath.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Skill_values.h"

namespace
{

// The names of the skill graphs' variables that hold the level-dependent values.
constexpr std::string_view BaseValue1 = "스킬 기본 값_1";
constexpr std::string_view GrowValue1 = "스킬 성장 값_1";
constexpr std::string_view BaseValue = "스킬 기본 값";
constexpr std::string_view GrowValue = "스킬 성장 값";
constexpr std::string_view BaseValue2 = "스킬 기본 값_2";
constexpr std::string_view GrowValue2 = "스킬 성장 값_2";
constexpr std::string_view BaseTime1 = "지속 시간_1";
constexpr std::string_view GrowTime1 = "성장 시간_1";

// An empty cell counts like an absent value. This is what sends the first skill value to its
// fallback keys and leaves the other value placeholders unfilled.
bool Missing(const std::optional<std::string>& value)
{
    return !value || value->empty();
}

// A skill value as a whole number; a missing value counts 0, and so (with one error line)
// does a value that is no whole number.
int32_t ValueNumber(const std::optional<std::string>& value, std::string_view name)
{
    if (Missing(value))
        return 0;
    if (auto number = ModelMath::ParseInt(*value))
        return *number;
    engine::Log::Error(fmt::format("Skill value {} is no whole number: \"{}\"", name, *value));
    return 0;
}

void ReplaceAll(std::string& text, std::string_view key, std::string_view value)
{
    // The search resumes behind the inserted value, so a value that contains the key is not
    // replaced again. The key must not be empty, because find would then match at each position
    // and the loop would not end; ConvertEffectValue rules that out beforehand.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// The training costs of one skill kind, as rows of one shape.
template <class Row> std::vector<std::shared_ptr<const Row>> Rows()
{
    // MaxLevel takes the last match in these rows and CurrentLevelCost the first, so their order
    // matters.
    return Table_Manager::Instance().GetDataList<Row>().ToVector();
}

} // namespace

std::optional<std::string> Data_Skill_Valkyrie::Image_Card() const
{
    if (!TableData())
        return std::nullopt;
    return TableData()->skill_card_image;
}

std::optional<std::string> Data_Skill_Valkyrie::Image_IconName() const
{
    if (!TableData())
        return std::nullopt;
    return TableData()->skill_icon_image;
}

std::shared_ptr<Data_Skill> Data_Skill_Valkyrie::Copy() const
{
    // The constructor that takes a CopyTag is private, so std::make_shared could not call it; a
    // member may use new directly.
    return std::shared_ptr<Data_Skill>(new Data_Skill_Valkyrie(CopyTag{}, *this));
}

int32_t Data_Skill_Valkyrie::MaxLevel() const
{
    // A later match overwrites an earlier one: rows for levels 1 (paid), 2 (free), 5 (free) and 4
    // (paid) give 5. Without a free row the result stays 0.
    auto lastFree = [](const auto& rows) {
        int32_t level = 0;
        for (const auto& row : rows)
            if (row->gold == 0)
                level = row->skill_level;
        return level;
    };
    switch (Type)
    {
    case Type_Skill::Active: return lastFree(Rows<Table_Basic_skill>());
    case Type_Skill::Awaken: return lastFree(Rows<Table_Awakening_skill>());
    // IsMaxLevel tests for equality with this 0, so a leader or passive skill counts as fully
    // trained only at level 0.
    default: return 0;
    }
}

std::optional<Data_Skill_Valkyrie::CostRow> Data_Skill_Valkyrie::CurrentLevelCost() const
{
    // Both cost tables use the same column names, so one generic lambda searches either. The
    // fields are copied into a CostRow, and the result does not depend on the temporary row list.
    auto find = [this](const auto& rows) -> std::optional<CostRow> {
        for (const auto& row : rows)
            if (row->skill_level == Level)
                return CostRow{row->needitem_id, row->needitem_count, row->gold, row->token};
        return std::nullopt;
    };
    switch (Type)
    {
    case Type_Skill::Active: return find(Rows<Table_Basic_skill>());
    case Type_Skill::Awaken: return find(Rows<Table_Awakening_skill>());
    default: return std::nullopt;
    }
}

int32_t Data_Skill_Valkyrie::NextLevel_RequiredItemID() const
{
    auto cost = CurrentLevelCost();
    // A level without a row and a row whose item is 0 look the same to the caller; HasLevelCost
    // tells them apart.
    return cost ? cost->needitem_id : 0;
}

int32_t Data_Skill_Valkyrie::NextLevel_RequiredItemCount() const
{
    auto cost = CurrentLevelCost();
    return cost ? cost->needitem_count : 0;
}

int32_t Data_Skill_Valkyrie::NextLevel_RequiredGold() const
{
    auto cost = CurrentLevelCost();
    return cost ? cost->gold : 0;
}

int32_t Data_Skill_Valkyrie::NextLevel_RequiredKitCount() const
{
    auto cost = CurrentLevelCost();
    return cost ? cost->token : 0;
}

std::vector<std::vector<std::string>> Data_Skill_Valkyrie::GetExplanation_LevelUpText() const
{
    std::vector<std::vector<std::string>> lines;
    if (!TableData())
        return lines;
    const std::string text = TextManager::Instance().GetText(TableData()->skill_lv_up_value);
    // Cuts twice, first into lines and then into cells: "Lv2#+5%" followed by "Lv3#+10%" gives
    // {"Lv2", "+5%"} and {"Lv3", "+10%"}. The cells are stored as std::string, so the result owns
    // its text after the local text is gone.
    for (std::string_view line : ModelMath::Split(text, '\n'))
    {
        std::vector<std::string> cells;
        for (std::string_view cell : ModelMath::Split(line, '#'))
            cells.emplace_back(cell);
        lines.push_back(std::move(cells));
    }
    return lines;
}

std::string Data_Skill_Valkyrie::ConvertEffectValue(int32_t level, std::string effectText) const
{
    // Each step works on the result of the one before. The inserted values are plain numbers and
    // bring no placeholder of their own for a later step to fill.
    effectText = ConvertEffectValue(level, std::move(effectText), Text_Key_Level, Text_KeyValue::Level);
    effectText = ConvertEffectValue(level, std::move(effectText), Text_Key_SkillValue1, Text_KeyValue::SKillValue1);
    effectText = ConvertEffectValue(level, std::move(effectText), Text_Key_SkillValue2, Text_KeyValue::SKillValue2);
    effectText =
        ConvertEffectValue(level, std::move(effectText), Text_Key_ContinuanceTime, Text_KeyValue::ContinuanceTime);
    effectText = ConvertEffectValue(level, std::move(effectText), Text_Key_ActionRate, Text_KeyValue::ActionRate);
    return effectText;
}

std::string Data_Skill_Valkyrie::ConvertEffectValue(int32_t level, std::string effectText, std::string_view replaceKey,
                                                    Text_KeyValue keyValue) const
{
    // Without a table row nothing is filled, not even the level. A text that lacks the key returns
    // here, before the skill value table is scanned.
    if (!TableData() || replaceKey.empty() || effectText.find(replaceKey) == std::string::npos)
        return effectText;
    // base + growth × (level − 1), in whole ten-thousandths.
    auto valueAt = [level](const auto& values, std::string_view baseName, std::string_view growName) {
        // Base and growth are widened to 64 bits, so the product cannot overflow before ClampToInt
        // brings it back to 32 bits. Base 1500 and growth 100 at level 3 give 1500 + 100 × 2 =
        // 1700.
        const int64_t base = ValueNumber(values.first, baseName);
        const int64_t grow = ValueNumber(values.second, growName);
        return ModelMath::ClampToInt(base + grow * (static_cast<int64_t>(level) - 1));
    };
    switch (keyValue)
    {
    case Text_KeyValue::Level: ReplaceAll(effectText, replaceKey, std::to_string(level)); break;
    case Text_KeyValue::SKillValue1:
    {
        auto values = GetFindSkillValue(BaseValue1, GrowValue1);
        std::string_view baseName = BaseValue1, growName = GrowValue1;
        // One missing half discards the whole pair, so a numbered base is never combined with a
        // plain growth. The fallback pair is not checked again: what it lacks counts as 0, and the
        // placeholder is still replaced, unlike in the cases below.
        if (Missing(values.first) || Missing(values.second))
        {
            values = GetFindSkillValue(BaseValue, GrowValue);
            baseName = BaseValue;
            growName = GrowValue;
        }
        const int32_t v = valueAt(values, baseName, growName);
        ReplaceAll(effectText, replaceKey, std::to_string(GameUtil::ToRate_CeilPercent(v)));
        break;
    }
    case Text_KeyValue::SKillValue2:
    {
        const auto values = GetFindSkillValue(BaseValue2, GrowValue2);
        // Leaving the switch here keeps the placeholder in the text. An empty growth is enough for
        // that, even when the base is present.
        if (Missing(values.first) || Missing(values.second))
            break;
        const int32_t v = valueAt(values, BaseValue2, GrowValue2);
        ReplaceAll(effectText, replaceKey, std::to_string(GameUtil::ToRate_CeilPercent(v)));
        break;
    }
    case Text_KeyValue::ContinuanceTime:
    case Text_KeyValue::ActionRate:
    {
        // Both kinds read the same pair and differ only in the unit shown: base 15000 and growth
        // 5000 make 20000 at level 2, which is 2 seconds or 200 percent.
        const auto values = GetFindSkillValue(BaseTime1, GrowTime1);
        if (Missing(values.first) || Missing(values.second))
            break;
        const int32_t v = valueAt(values, BaseTime1, GrowTime1);
        const std::string shown = keyValue == Text_KeyValue::ContinuanceTime
                                      ? fmt::format("{}", GameUtil::ToSeconds(v))
                                      : std::to_string(GameUtil::ToRate_CeilPercent(v));
        ReplaceAll(effectText, replaceKey, shown);
        break;
    }
    }
    return effectText;
}

std::pair<std::optional<std::string>, std::optional<std::string>> Data_Skill_Valkyrie::GetFindSkillValue(
    std::string_view checkValue1Key, std::string_view checkValue2Key) const
{
    std::pair<std::optional<std::string>, std::optional<std::string>> found;
    if (!TableData())
        return found;
    // The char_key column is matched against the graph's asset name, so skills that share a graph
    // also share their values.
    const std::string& graph = TableData()->skill_prefab_name;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Skill_values>())
    {
        if (row->char_key != graph)
            continue;
        // The two keys are tested independently, so their rows may come in either order. Once a
        // value is found, later rows with the same key are ignored.
        if (!found.first && row->bolt_key == checkValue1Key)
            found.first = row->value;
        if (!found.second && row->bolt_key == checkValue2Key)
            found.second = row->value;
        if (found.first && found.second)
            break;
    }
    return found;
}
