#pragma once
// A fighter's skill bound to its static skill row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Type_Skill.h"
#include "engine/Payload.h"
#include "model/Data_Character.h"

class Table_Skill_info;

/// One skill of a fighter: which character owns it, its kind, level and slot, and the
/// `Table_Skill_info` row that describes it. Answers names and texts, the graph asset that
/// performs it, its card weight and, per card rank (1 = the first value of a "#" list), its
/// card kind, target need, play conditions and whether it may use the remaining cards.
///
/// A skill id without a row is logged once when bound; the skill then answers empty names,
/// id 0 and the per-rank defaults.
class Data_Skill : public engine::PayloadObject
{
public:
    /// A description text with its value placeholders ("@3@"), which the screens replace by
    /// the skill value of the placeholder's number.
    struct SkillExplicationInfo
    {
        /// One placeholder: its number and the text it stands as.
        struct StringValue
        {
            int32_t ValueID = 0;
            std::string ReplaceKey;
        };
        std::vector<StringValue> ChangeValueList;
        std::string Text;
    };

    Data_Skill(int32_t characterID, Type_Skill skillType, int32_t skillID, int32_t skillIndex, int32_t skillLevel,
               Data_Character* characterData);
    ~Data_Skill() override = default;
    Data_Skill(const Data_Skill&) = delete;
    Data_Skill& operator=(const Data_Skill&) = delete;

    int32_t Level = 0;
    int32_t CharacterID = 0;
    Type_Skill Type = Type_Skill::Active;

    /// Binds the row of `skillID`; without one, logs "Data_Skill NULL :" and keeps none.
    void SetSkillID(int32_t skillID);
    void SetLevel(int32_t level) { Level = level; }
    int32_t SkillIndex() const { return _skillIndex; }
    void SetSkillIndex(int32_t skillIndex) { _skillIndex = skillIndex; }

    /// The owning fighter, or null once it is gone.
    Data_Character* CharacterData() const { return Data_Character::Resolve(_characterData); }
    const std::shared_ptr<const Table_Skill_info>& TableData() const { return _skillInfoTableData; }

    virtual bool IsMaxLevel() const { return false; }
    virtual std::optional<std::string> Image_Card() const { return std::nullopt; }
    virtual std::optional<std::string> Image_IconName() const { return std::nullopt; }
    /// A new skill of the same class, character, kind, row, index, level and owner.
    virtual std::shared_ptr<Data_Skill> Copy() const;

    /// The row's id; 0 without a row.
    int32_t ID() const;
    /// The localised name; none without a row.
    std::optional<std::string> Name() const;
    /// The name's text key; none without a row.
    std::optional<std::string> NameKey() const;
    /// The localised explanation; none without a row.
    std::optional<std::string> Explication() const;
    /// The name of the skill's graph asset.
    std::string MacroName() const;
    /// The graph asset's path: its folder is the name's part before the first "_".
    std::string MacroPath() const;
    /// The skill's weight when cards are dealt.
    int32_t GenerateValue() const;

    bool CheckNeedTarget(int32_t cardRank) const;
    Type_SkillAttribution GetSkillAttribution(int32_t cardRank) const;
    Type_SkillCondition GetSkillCondition(int32_t cardRank) const;
    Type_AIMacro_SkillCondition GetAISkillCondition(int32_t cardRank) const;
    bool IsUseRemainingCard(int32_t cardRank) const;

    /// The text key of the card kind at that rank; none for kinds without one.
    std::optional<std::string> GetSkillTypeIconName(int32_t rank) const;
    /// The card icon of the card kind at that rank, in its form without rank.
    std::optional<std::string> GetSkillTypeLongIconName(int32_t rank) const;

    /// The description with its placeholders; none when the text is empty. An active
    /// skill's text key carries the card rank.
    std::optional<SkillExplicationInfo> GetSkillExplication(int32_t cardRank) const;

protected:
    /// Copies bind the row of the original directly, so a skill without a row is logged once.
    struct CopyTag
    {
    };
    Data_Skill(CopyTag, const Data_Skill& original);

private:
    // The value at `cardRank` of a "#" list column; `fallback` when the column is empty or
    // the rank below 1, and (with one error line) when the list is shorter or the value is
    // no number.
    int32_t PerRankValue(const std::string& column, int32_t cardRank, std::string_view operation,
                         int32_t fallback) const;

    Data_Character::Handle _characterData;
    std::shared_ptr<const Table_Skill_info> _skillInfoTableData;
    int32_t _skillIndex = 0;
};
