/*
 * Binds a skill to its table row and answers from that row. Construction and SetSkillID look the
 * row up by id; the getters read the kept pointer and give a default when it is null. Columns that
 * vary by card rank go through PerRankValue, which picks one entry of a "#" list, and the typed
 * getters turn that number into a flag or an enum value. Descriptions come from TextManager and
 * are scanned for value placeholders.
 */
#include "model/Data_Skill.h"

#include <fmt/format.h>

#include "game/TextManager.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/ModelMath.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"

// The fighter may be null and is held by handle, not owned. CharacterID is set in the initialiser
// list, before the body runs, because SetSkillID prints it in its error line.
Data_Skill::Data_Skill(int32_t characterID, Type_Skill skillType, int32_t skillID, int32_t skillIndex,
                       int32_t skillLevel, Data_Character* characterData)
    : Level(skillLevel), CharacterID(characterID), Type(skillType),
      _characterData(characterData ? characterData->GetHandle() : Data_Character::Handle()), _skillIndex(skillIndex)
{
    SetSkillID(skillID);
}

// Takes the fields as they stand now, including a level or index changed since construction. The
// row is shared with the original; Level and index are the copy's own.
Data_Skill::Data_Skill(CopyTag, const Data_Skill& original)
    : Level(original.Level), CharacterID(original.CharacterID), Type(original.Type),
      _characterData(original._characterData), _skillInfoTableData(original._skillInfoTableData),
      _skillIndex(original._skillIndex)
{
}

void Data_Skill::SetSkillID(int32_t skillID)
{
    // The result replaces the old row even when it is null, so switching to an unknown id leaves
    // the skill without a row, not with the previous one.
    _skillInfoTableData = Table_Manager::Instance().GetData<Table_Skill_info>(skillID);
    if (!_skillInfoTableData)
        engine::Log::Error(fmt::format("Data_Skill NULL :{}/{}", CharacterID, skillID));
}

std::shared_ptr<Data_Skill> Data_Skill::Copy() const
{
    // The tagged constructor is protected, so std::make_shared could not call it. This makes a
    // plain Data_Skill; a subclass has to override Copy to keep its own class.
    return std::shared_ptr<Data_Skill>(new Data_Skill(CopyTag{}, *this));
}

int32_t Data_Skill::ID() const
{
    return _skillInfoTableData ? _skillInfoTableData->id : 0;
}

std::optional<std::string> Data_Skill::Name() const
{
    if (!_skillInfoTableData)
        return std::nullopt;
    return TextManager::Instance().GetText(_skillInfoTableData->skill_name);
}

std::optional<std::string> Data_Skill::NameKey() const
{
    if (!_skillInfoTableData)
        return std::nullopt;
    return _skillInfoTableData->skill_name;
}

std::optional<std::string> Data_Skill::Explication() const
{
    if (!_skillInfoTableData)
        return std::nullopt;
    return TextManager::Instance().GetText(_skillInfoTableData->skill_explication);
}

std::string Data_Skill::MacroName() const
{
    return _skillInfoTableData ? _skillInfoTableData->skill_prefab_name : std::string();
}

// A name without "_" is its own folder.
std::string Data_Skill::MacroPath() const
{
    // "spear_hit" gives "spear/spear_hit" and "spear" gives "spear/spear".
    const std::string name = MacroName();
    return name.substr(0, name.find('_')) + "/" + name;
}

int32_t Data_Skill::GenerateValue() const
{
    return _skillInfoTableData ? _skillInfoTableData->generate_value : 0;
}

// With the column "3#0#1", rank 2 reads the second entry and gives 0, while rank 4 finds 3
// entries, logs "operation:3/4" and gives the fallback. The operation text serves the log alone.
int32_t Data_Skill::PerRankValue(const std::string& column, int32_t cardRank, std::string_view operation,
                                 int32_t fallback) const
{
    // The rank must be ruled out before the size check: rank 0 would pass that check and then
    // index before the first entry.
    if (column.empty() || cardRank < 1)
        return fallback;
    const auto values = ModelMath::Split(column, '#');
    if (values.size() < static_cast<size_t>(cardRank))
    {
        engine::Log::Error(fmt::format("{}:{}/{}", operation, values.size(), cardRank));
        return fallback;
    }
    const auto value = ModelMath::ParseInt(values[static_cast<size_t>(cardRank) - 1]);
    if (!value)
    {
        engine::Log::Error(fmt::format("{}: skill {} rank {} holds no number: \"{}\"", operation, ID(), cardRank,
                                       values[static_cast<size_t>(cardRank) - 1]));
        return fallback;
    }
    return *value;
}

bool Data_Skill::CheckNeedTarget(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return false;
    // Just the number 1 means yes; other numbers, and a rank the list cannot answer, mean no.
    return PerRankValue(_skillInfoTableData->each_select, cardRank, "CheckNeedTarget", 0) == 1;
}

Type_SkillAttribution Data_Skill::GetSkillAttribution(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return Type_SkillAttribution::None;
    // The column's number is cast straight to the enum, so table values and enum values have to be
    // kept in step. The same holds for the two condition getters below.
    return static_cast<Type_SkillAttribution>(
        PerRankValue(_skillInfoTableData->skill_type, cardRank, "GetSkillAttribution", 0));
}

Type_SkillCondition Data_Skill::GetSkillCondition(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return Type_SkillCondition::Attack;
    // The fallback here is 1, not 0 as for the card kind, so an empty column counts as the
    // condition numbered 1.
    return static_cast<Type_SkillCondition>(
        PerRankValue(_skillInfoTableData->condition_type, cardRank, "GetSkillCondition", 1));
}

Type_AIMacro_SkillCondition Data_Skill::GetAISkillCondition(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return Type_AIMacro_SkillCondition::attack;
    return static_cast<Type_AIMacro_SkillCondition>(
        PerRankValue(_skillInfoTableData->ai_condition_type, cardRank, "GetAISkillCondition", 1));
}

bool Data_Skill::IsUseRemainingCard(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return false;
    return PerRankValue(_skillInfoTableData->end_coerce_use, cardRank, "IsUseRemainingCard", 0) == 1;
}

std::optional<std::string> Data_Skill::GetSkillTypeIconName(int32_t rank) const
{
    // Depends on the row through GetSkillAttribution alone, so a skill without a row asks for the
    // icon of None.
    return GameUtil::GetCardAttributionToIconName(GetSkillAttribution(rank));
}

std::optional<std::string> Data_Skill::GetSkillTypeLongIconName(int32_t rank) const
{
    return GameUtil::GetCardAttributionToCardIconName(GetSkillAttribution(rank));
}

std::optional<Data_Skill::SkillExplicationInfo> Data_Skill::GetSkillExplication(int32_t cardRank) const
{
    if (!_skillInfoTableData)
        return std::nullopt;
    std::string key = _skillInfoTableData->skill_explication;
    // An active skill has one text per rank: the key "desc_" at rank 2 becomes "desc_2". For other
    // kinds the key stays as it is and cardRank has no effect.
    if (Type == Type_Skill::Active)
        key += std::to_string(cardRank);
    TextManager::SplitText split = TextManager::Instance().GetTextKey2Split(key);
    if (split.originText.empty())
        return std::nullopt;
    SkillExplicationInfo info;
    info.Text = split.originText;
    for (const std::string& part : split.parts)
    {
        // Pieces without "@" are ordinary text and need no replacing.
        if (part.find('@') == std::string::npos)
            continue;
        std::string number;
        for (char c : part)
            if (c != '@')
                number.push_back(c);
        // A placeholder that names no value number is left in the text as it stands.
        const auto valueID = ModelMath::ParseInt(number);
        if (!valueID)
        {
            engine::Log::Error(fmt::format("GetSkillExplication: {} holds the placeholder {} without a number", key,
                                           part));
            continue;
        }
        // "@3@" is stored as number 3 with the whole piece as ReplaceKey, signs included, so that
        // it can be found again in Text.
        info.ChangeValueList.push_back({*valueID, part});
    }
    return info;
}
