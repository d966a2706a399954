#pragma once
// A heroine's model: growth, pieces and tokens, five skills, two pieces of equipment, her
// faction's research, and her UI stats and power from the static tables.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Type_Affiliation.h"
#include "core/Type_ValkyrieGrade.h"
#include "model/Data_Character.h"

class Data_Affiliation;
class Data_Equipment;
class Data_Skill_Valkyrie;
class Table_Character;
class Table_Character_stat;

/// One heroine. The account model creates one per hero record of the server and updates it
/// in place from later records; arena opponents and previews build their own. A heroine at
/// level 0 is not owned. Her grade is her row's grade plus her transcendence steps; her UI
/// stats come from the stat row of that grade grown by level, the limit-break rows of her
/// grade and rebirth step, her equipment and her faction's research.
///
/// Without a table row she has no skills, no equipment and no stats, id 0 and an empty name.
class Data_Character_Valkyrie : public Data_Character
{
public:
    static constexpr int32_t SkillIndex_Passive = 3;
    static constexpr int32_t SkillIndex_Leader = 4;
    static constexpr int32_t EquipmentSlot0 = 0;
    static constexpr int32_t EquipmentSlot1 = 1;
    static constexpr int32_t MaxRebirth = 5;

    /// An unowned heroine (level 0) or a preview.
    explicit Data_Character_Valkyrie(std::shared_ptr<const Table_Character> data);
    Data_Character_Valkyrie(std::shared_ptr<const Table_Character> data, int32_t level, int32_t maxLevel,
                            int32_t transcend, int32_t maxEquipmentLevel, int32_t exp, int32_t rebirth,
                            int32_t awaken, int32_t skillActive1Level, int32_t skillActive2Level,
                            int32_t skillAwakenLevel, int32_t piece, int32_t avatar, bool awakenReward, int32_t skin);
    ~Data_Character_Valkyrie() override;

    // Plain fields: writing here stores without any stat update.
    int32_t Exp = 0;
    int32_t Rebirth = 0;
    int32_t Awaken = 0; // an `advancement_id` of the awakening table
    int32_t Piece = 0;
    int32_t Avatar = 0;
    bool AwakenReward = false;
    std::shared_ptr<Data_Skill_Valkyrie> Active1Skill;
    std::shared_ptr<Data_Skill_Valkyrie> Active2Skill;
    std::shared_ptr<Data_Skill_Valkyrie> AwakenSkill;
    std::shared_ptr<Data_Skill_Valkyrie> PassiveSkill;
    std::shared_ptr<Data_Skill_Valkyrie> LeaderSkill;
    std::shared_ptr<Data_Affiliation> AffiliationData;
    /// Kept for whoever sets it; no rule of the model reads it.
    bool IsSkillTraining = false;

    const std::shared_ptr<const Table_Character>& TableData() const { return _tableData; }

    int32_t ID() const override;
    std::string Name() const override;
    std::optional<std::string> ResourceKey() const override;
    std::optional<std::string> SDResourceName() const override;
    std::optional<std::string> SDSubResourceName1() const override;
    std::optional<std::string> SDSubResourceName2() const override;
    std::optional<std::string> SkillSoundName() const override;
    void SetLevel(int32_t level) override;
    void UpdateUIStat() override;
    void UpdateInGameStat() override;
    /// The base power rule, with the `SkillLevel` row counting the summed levels of her first
    /// active, second active and awaken skill.
    void UpdatePower() override;
    /// A new heroine with her growth, skill levels and equipment; no research model and no
    /// in-game or current stats.
    std::shared_ptr<Data_Character> Copy() const override;

    std::string CharacterStory() const;
    Type_Affiliation AffiliationType() const;
    std::optional<std::string> Icon_Faction() const;
    Type_ValkyrieGrade OriginGrade() const;
    /// The row's grade plus the transcendence steps (may pass the highest named grade).
    Type_ValkyrieGrade Grade() const;
    int32_t Transcend() const { return _transcend; }

    bool IsEnable() const { return Level > 0; }
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    /// Progress within the level: 1 at the level cap; 0 for a level without an experience cap.
    float ExpRate() const;
    bool IsMaxAwaken() const;
    bool IsMaxRebirth() const { return Rebirth == MaxRebirth; }
    bool IsMaxLevelAllSkills() const;
    bool IsEnableAbility(Type_OpenAbility_Awake checkAbility) const;
    /// The equipment of a slot; none (with one error line) for a slot she does not have.
    std::shared_ptr<Data_Equipment> GetEquipment(int32_t slot) const;
    /// The summed values of both pieces for the stat.
    int32_t GetEquipmentValue(Type_Attribution stat) const;
    /// Her stat row for her current grade; none, with one error line, when the table lacks it.
    std::shared_ptr<const Table_Character_stat> GetCurrentStatTable() const;
    /// The base value of a growing stat at her level: (level − 1) × growth rounded up, plus
    /// the base and the limit-break bonus, the sum rounded up again. `stat` is not used.
    int32_t GetStatCalculation(Type_Attribution stat, float baseValue, float growValue, int32_t awakeValue) const;

    void SetMaxLevel(int32_t maxLevel) { MaxLevel = maxLevel; }
    void SetExp(int32_t exp) { Exp = exp; }
    void SetRebirth(int32_t rebirth);
    void SetAwake(int32_t awake);
    void SetPiece(int32_t piece) { Piece = piece; }
    void SetAvatar(int32_t avatar) { Avatar = avatar; }
    void SetAwakeReward(bool reward) { AwakenReward = reward; }
    /// The new grade counts from the next stat update.
    void SetTranscend(int32_t transcend) { _transcend = transcend; }
    // Equipment setters take the slot as the server sends it; a slot she does not have is
    // refused with one error line.
    void SetEquipmentLevel(int32_t index, int32_t level);
    void SetEquipmentEnchant(int32_t index, int32_t enchant1, int32_t enchant2);
    void SetEquipmentUpgradeBonusPercent(int32_t index, int32_t rate);
    void SetAffiliationData(std::shared_ptr<Data_Affiliation> affiliationData);

    /// Awakening from the level: the last awakening row whose level cap she has reached.
    void UpdateLevelAwakeRebirthFromLevel();
    /// Brings the level into the band of her awakening step.
    void UpdateLevelAwakeRebirthFromAwake();
    void UpdateLevelAwakeRebirthFromRebirth() { UpdateLevelAwakeRebirthFromAwake(); }

private:
    void Set(std::shared_ptr<const Table_Character> data, int32_t level, int32_t maxLevel, int32_t transcend,
             int32_t maxEquipmentLevel, int32_t exp, int32_t rebirth, int32_t awaken, int32_t skillActive1Level,
             int32_t skillActive2Level, int32_t skillAwakenLevel, int32_t piece, int32_t avatar, bool awakenReward,
             int32_t skin);
    std::shared_ptr<Data_Equipment> EquipmentForServer(int32_t index, const char* operation) const;

    std::shared_ptr<const Table_Character> _tableData;
    int32_t _transcend = 0;
    std::vector<std::shared_ptr<Data_Equipment>> _equipItemList;
};
