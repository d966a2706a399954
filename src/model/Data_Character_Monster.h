#pragma once
// A monster of a stage wave: stats from its enemy row grown by level, skills, appearance.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "model/Data_Character.h"

class Table_Enemy;

/// One enemy fighter. The monster team creates it for a placement row with the level and
/// skill level the stage gives; a new monster is ready for battle at once (in-game stats
/// equal to its UI stats, current stats, full hit points). Its stats grow linearly with its
/// level; its power follows the base rule. Boss kind, rewards and turn graphs are kept beside
/// it by the monster team.
class Data_Character_Monster : public Data_Character
{
public:
    /// The skill index of the first passive skill; later passives take the next indices.
    static constexpr int32_t FirstPassiveSkillIndex = 3;

    Data_Character_Monster(std::shared_ptr<const Table_Enemy> data, int32_t level, int32_t skillLevel,
                           std::string appearDirectionMacro, std::string passiveIDs);
    ~Data_Character_Monster() override;

    /// The graph that stages its entrance (from the placement row).
    std::string AppearDirectionMacroName;
    /// The placement row's passive skill ids, separated by "#".
    std::string PassiveIDs;

    const std::shared_ptr<const Table_Enemy>& TableData() const { return _tableData; }

    int32_t ID() const override;
    std::string Name() const override;
    std::optional<std::string> ResourceKey() const override;
    std::optional<std::string> SDResourceName() const override;
    std::optional<std::string> SDSubResourceName1() const override;
    std::optional<std::string> SDSubResourceName2() const override;
    std::optional<std::string> SkillSoundName() const override;
    void UpdateUIStat() override;
    void UpdateInGameStat() override;

    Type_Monster MonsterType() const;
    /// The figure's scale: `size` in ten-thousandths.
    float Scale() const;
    /// The scale of its condition effects.
    float ConditionScale() const;
    /// The touch area's width and height rates; (1, 1), with one error line, when the row
    /// does not hold two "#"-separated numbers.
    engine::Vector2 GetCollisionSizeRate() const;

    /// Appends a passive skill at the next passive skill index.
    void AddPassiveSkill(int32_t id);
    /// The label the battle gives a monster that is no boss (its slot position).
    void SetNameTag(std::string tag) { _nameTag = std::move(tag); }
    const std::string& NameTag() const { return _nameTag; }

private:
    std::shared_ptr<const Table_Enemy> _tableData;
    int32_t _passiveSkillIndexCheck = FirstPassiveSkillIndex;
    std::string _nameTag;
};
