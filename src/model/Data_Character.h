#pragma once
// A fighter's model: level, skills, hit points, power and the layers of its stats.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumDictionary.h"
#include "core/Type_Attribution.h"
#include "core/Type_Skill.h"
#include "engine/Math.h"
#include "engine/Payload.h"

class Data_Skill;

/// One fighter: a heroine (`Data_Character_Valkyrie`) or a monster (`Data_Character_Monster`);
/// a plain `Data_Character` is the secondary battle figure of a heroine, whose stats all read
/// 0. A stat passes through three stored layers:
///   UI stats       the fighter's own values (tables, equipment, research), what screens show;
///   in-game stats  UI stats with the formation rates applied, rounded down;
///   current stats  in-game stats with the battle's conditions applied; what battle uses.
/// Derived values are stored: they change only through the operations that change their
/// inputs, or through `UpdateStat` and the resets, which callers run before reading totals.
///
/// Models are heap objects shared by `std::shared_ptr` and updated in place. Absent map
/// entries read as 0.
class Data_Character : public engine::PayloadObject
{
public:
    using StatDic = Tessik::EnumDictionary<Type_Attribution, int32_t>;
    /// A link to a fighter that its skills and equipment keep: it reads null once the
    /// fighter is gone, so a skill that outlives its fighter never reaches freed memory.
    using Handle = std::weak_ptr<Data_Character* const>;

    static constexpr int32_t SkillIndex_Active1 = 0;
    static constexpr int32_t SkillIndex_Active2 = 1;
    static constexpr int32_t SkillIndex_Awaken = 2;

    /// The eleven fighter stats, None (0) to Luck (10); every "all stats" loop runs over them.
    static constexpr int32_t StatCount = static_cast<int32_t>(Type_Attribution::StatEnd);
    static constexpr Type_Attribution StatAt(int32_t index) { return static_cast<Type_Attribution>(index); }

    Data_Character();
    ~Data_Character() override;
    Data_Character(const Data_Character&) = delete;
    Data_Character& operator=(const Data_Character&) = delete;

    Handle GetHandle() const { return _self; }
    static Data_Character* Resolve(const Handle& handle)
    {
        auto self = handle.lock();
        return self ? *self : nullptr;
    }

    int32_t Level = 0;
    int32_t MaxLevel = 0;
    int32_t MaxEquipmentLevel = 0;
    /// Remaining hit points; writing here stores without the clamp of `SetCurrentHp`.
    int32_t CurrentHp = 0;
    int32_t Power = 0;
    /// Kept for whoever sets it; no rule of the model reads it.
    engine::Vector2 AttackRange;
    /// The chosen skin of the fighter's figure.
    int32_t Skin = 0;

    virtual int32_t ID() const { return 0; }
    virtual std::string Name() const { return _name; }
    /// The HP stat of the current layer plus the arena's extra hit points.
    virtual int32_t MaxHp() const;
    virtual std::optional<std::string> ResourceKey() const { return std::nullopt; }
    virtual std::optional<std::string> BaseObjectName() const { return std::nullopt; }
    virtual std::optional<std::string> SDResourceName() const { return std::nullopt; }
    virtual std::optional<std::string> SDSubResourceName1() const { return std::nullopt; }
    virtual std::optional<std::string> SDSubResourceName2() const { return std::nullopt; }
    virtual std::optional<std::string> DamageFxName() const { return std::nullopt; }
    virtual std::optional<std::string> SkillSoundName() const { return std::nullopt; }
    /// Stores the level, then recomputes the UI stats and the power.
    virtual void SetLevel(int32_t level);
    virtual void UpdateUIStat() {}
    virtual void UpdateInGameStat() {}
    /// Power = the sum over the power table's rows of weight × 0.01 × UI stat, each term
    /// rounded up; a row whose kind is no stat adds 0.
    virtual void UpdatePower();
    /// A new model of the same fighter; none for the plain fighter.
    virtual std::shared_ptr<Data_Character> Copy() const { return nullptr; }

    // Reading one layer.
    int32_t GetUIStat(Type_Attribution stat) const { return Read(_statUIDic, stat); }
    int32_t GetInGameStat(Type_Attribution stat) const { return Read(_statInGameDic, stat); }
    int32_t GetCurrentStat(Type_Attribution stat) const { return Read(_statCurrentDic, stat); }
    int32_t GetFormationBuffStat(Type_Attribution stat) const { return Read(_statFormationBuffDic, stat); }
    int32_t GetFormationDebuffStat(Type_Attribution stat) const { return Read(_statFormationDebuffDic, stat); }
    int32_t GetConditionBuff(Type_Attribution stat) const { return Read(_conditionBuffValueDic, stat); }
    /// The rates of the stat's active lowering conditions in the order they came; none when
    /// the stat has none.
    const std::vector<int32_t>* GetConditionDebuffs(Type_Attribution stat) const
    {
        return _conditionDebuffValueDic.Find(stat);
    }
    int32_t GetMazeConditionBuff(Type_Attribution stat) const { return Read(_mazeConditionValueDic, stat); }
    int32_t GetGuildRaidConditionBuff(Type_Attribution stat) const { return Read(_guildRaidConditionValueDic, stat); }
    const StatDic& MazeConditionValueDic() const { return _mazeConditionValueDic; }

    // Writing; the subclasses and the battle's condition controller call these.
    void SetUIStat(Type_Attribution stat, int32_t value) { _statUIDic.Set(stat, value); }
    void SetInGameStat(Type_Attribution stat, int32_t value) { _statInGameDic.Set(stat, value); }
    /// Replaces the entry; for HP then lowers CurrentHp to the new MaxHp when above it.
    void SetCurrentStat(Type_Attribution stat, int32_t value);
    void SetBuffConditionValue(Type_Attribution stat, int32_t value) { _conditionBuffValueDic.Set(stat, value); }
    /// Appends a lowering rate to the stat's list.
    void SetDebuffConditionValue(Type_Attribution stat, int32_t value);
    void SetMazeConditionValue(Type_Attribution stat, int32_t value) { _mazeConditionValueDic.Set(stat, value); }
    void SetGuildRaidConditionValue(Type_Attribution stat, int32_t value)
    {
        _guildRaidConditionValueDic.Set(stat, value);
    }
    /// Adds to the stored rate (several formation sources add up).
    void SetFormationBuffStat(Type_Attribution attribution, int32_t value);
    void SetFormationDebuffStat(Type_Attribution attribution, int32_t value);

    // Sums for the screens.
    int32_t AttackAbility_UI() const { return GetUIStat(Type_Attribution::Attack); }
    int32_t DefenceAbility_UI() const;
    int32_t CriticalAbility_UI() const;
    int32_t BattleDetail_DefenceAbility_UI() const { return GetUIStat(Type_Attribution::Physics_Defence); }
    int32_t BattleDetail_MagicDefenceAbility_UI() const { return GetUIStat(Type_Attribution::Magic_Defence); }
    int32_t BattleDetail_CriticalAbility_UI() const { return GetUIStat(Type_Attribution::Critical); }
    int32_t BattleDetail_CriticalRatioAbility_UI() const { return GetUIStat(Type_Attribution::Critical_Value); }
    int32_t AttackAbility_Current() const { return GetCurrentStat(Type_Attribution::Attack); }
    int32_t DefenceAbility_Current() const { return GetCurrentStat(Type_Attribution::Physics_Defence); }
    int32_t MagicDefenceAbility_Current() const { return GetCurrentStat(Type_Attribution::Magic_Defence); }
    int32_t CriticalAbility_Current() const { return GetCurrentStat(Type_Attribution::Critical); }
    int32_t CriticalRatioAbility_Current() const { return GetCurrentStat(Type_Attribution::Critical_Value); }

    /// The plus part the battle detail view shows beside the UI stat: condition buff, the
    /// formation buff's flat effect on the UI stat, maze and guild raid amounts.
    int32_t GetBuffValue(Type_Attribution stat) const;
    /// The minus part: whatever remains, so that UI + plus + minus is the current stat.
    int32_t GetDebuffValue(Type_Attribution stat) const;

    /// UI stats, then fresh in-game stats, then power. Current stats stay; callers follow
    /// with one of the resets.
    void UpdateStat();
    void UpdateCurrentStat(Type_Attribution stat);
    void UpdateAllCurrentStat();
    /// The same computations with a trace of each step in the engine's debug log.
    void UpdateCurrentStat_Print(Type_Attribution stat);
    void UpdateAllCurrentStat_Print();

    /// Empties the condition layers (formation rates stay) and recomputes the current stats.
    void ResetAllConditions();
    /// Refill for a stage battle: fresh current stats and full hit points.
    void Reset();
    /// Refill for the arenas: the HP stat is raised by 70 % (rounded up) on top.
    void ResetPvP();
    void ResetPvP3vs3();
    void ResetFormationAllStat();
    void ResetFormationDebuffStat();

    /// Stores `hp`, lowered to MaxHp when above it; no lower bound.
    void SetCurrentHp(int32_t hp);

    const std::vector<std::shared_ptr<Data_Skill>>& SkillList() const { return _skillList; }
    std::vector<std::shared_ptr<Data_Skill>> GetSkillDataByType(Type_Skill skillType) const;
    std::shared_ptr<Data_Skill> GetSkillDataByIndex(int32_t index) const;
    std::shared_ptr<Data_Skill> GetSkillDataByID(int32_t id) const;
    int32_t GetSkillIndexFromID(int32_t id) const;

    void SetSkin(int32_t skin) { Skin = skin; }

protected:
    /// The hook at the end of every refill.
    virtual void ResetImpl() {}

    /// The formation rule shared by both subclasses: in-game(s) = UI(s) + the rounded-down
    /// share of UI(s) at the summed formation rates, for all eleven stats.
    void ApplyFormationRates();

    static int32_t Read(const StatDic& dic, Type_Attribution stat)
    {
        const int32_t* value = dic.Find(stat);
        return value ? *value : 0;
    }

    StatDic _statUIDic;
    StatDic _statInGameDic;
    StatDic _statCurrentDic;
    StatDic _statFormationBuffDic;
    StatDic _statFormationDebuffDic;
    StatDic _conditionBuffValueDic;
    Tessik::EnumDictionary<Type_Attribution, std::vector<int32_t>> _conditionDebuffValueDic;
    StatDic _mazeConditionValueDic;
    StatDic _guildRaidConditionValueDic;
    std::vector<std::shared_ptr<Data_Skill>> _skillList;
    std::string _name;
    int32_t _pvpPlusHp = 0;

private:
    void RefillPvP();
    int32_t ComputeCurrentStat(Type_Attribution stat, bool print) const;
    void StoreCurrentStat(Type_Attribution stat, int32_t value);

    std::shared_ptr<Data_Character* const> _self;
};
