/*
 * Carries a fighter's stats from layer to layer and derives power and hit points from them.
 * UpdateStat rebuilds the UI stats, the in-game stats and the power, partly through hooks that
 * subclasses override. ComputeCurrentStat then applies the battle's conditions to the in-game
 * value, and StoreCurrentStat writes the result and keeps CurrentHp within MaxHp. UpdateStat does
 * not itself recompute the current stats, so a reset or UpdateAllCurrentStat has to follow it.
 */
#include "model/Data_Character.h"

#include <fmt/format.h>

#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "model/Data_Skill.h"
#include "model/ModelMath.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Manager.h"

namespace
{
// The stat layers add numbers of tables, server records and conditions: sums saturate at
// the int range.
template <typename... Terms>
int32_t Sum(Terms... terms)
{
    // Each term is widened before the addition, so 2,000,000,000 + 2,000,000,000 reaches the clamp
    // as 4,000,000,000 instead of overflowing an int.
    return ModelMath::ClampToInt((static_cast<int64_t>(terms) + ...));
}
} // namespace

// The shared pointer holds this fighter's own address and is owned by the fighter, so the weak
// handles made from it expire with the object. A copied _self would still name the first fighter.
Data_Character::Data_Character() : _self(std::make_shared<Data_Character* const>(this)) {}

Data_Character::~Data_Character() = default;

int32_t Data_Character::MaxHp() const
{
    // The arena bonus is added on reading and never written into the HP stat, so setting
    // _pvpPlusHp to 0 is enough to bring back the plain maximum.
    return ModelMath::ClampToInt(static_cast<int64_t>(GetCurrentStat(Type_Attribution::HP)) + _pvpPlusHp);
}

void Data_Character::SetLevel(int32_t level)
{
    Level = level;
    // Power is computed from the UI stats, so they are refreshed first.
    UpdateUIStat();
    UpdatePower();
}

void Data_Character::UpdatePower()
{
    Power = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Attack_power>())
    {
        // A weight of 150 and a UI stat of 33 give 49.5, counted as 50. Rounding is done per row,
        // so two such rows add 100, not 99.
        const float term = static_cast<float>(row->attribution_value) * 0.01f *
                           static_cast<float>(GetUIStat(static_cast<Type_Attribution>(row->attribution_type)));
        Power = ModelMath::ClampToInt(static_cast<int64_t>(Power) + GameFormula::CeilToInt(term));
    }
}

void Data_Character::SetCurrentStat(Type_Attribution stat, int32_t value)
{
    StoreCurrentStat(stat, value);
}

void Data_Character::SetDebuffConditionValue(Type_Attribution stat, int32_t value)
{
    // Rates are kept apart because they compound: before rounding, two rates of 1000 take 19
    // percent together, while a single 2000 would take 20.
    if (std::vector<int32_t>* list = _conditionDebuffValueDic.Find(stat))
        list->push_back(value);
    else
        _conditionDebuffValueDic.Set(stat, std::vector<int32_t>{value});
}

void Data_Character::SetFormationBuffStat(Type_Attribution attribution, int32_t value)
{
    // Applying the same formation twice counts it twice unless the layer is cleared in between.
    // The in-game stat follows only when UpdateInGameStat runs.
    _statFormationBuffDic.Set(attribution, Sum(Read(_statFormationBuffDic, attribution), value));
}

void Data_Character::SetFormationDebuffStat(Type_Attribution attribution, int32_t value)
{
    _statFormationDebuffDic.Set(attribution, Sum(Read(_statFormationDebuffDic, attribution), value));
}

int32_t Data_Character::DefenceAbility_UI() const
{
    return Sum(GetUIStat(Type_Attribution::Physics_Defence), GetUIStat(Type_Attribution::Magic_Defence),
               GetUIStat(Type_Attribution::Resist), GetUIStat(Type_Attribution::Critical_Defence));
}

int32_t Data_Character::CriticalAbility_UI() const
{
    return Sum(GetUIStat(Type_Attribution::Critical), GetUIStat(Type_Attribution::Critical_Value));
}

// The formation part is shown as its flat effect on the UI stat, not as its rate: the view
// prints the sum as a plus amount beside the UI stat.
int32_t Data_Character::GetBuffValue(Type_Attribution stat) const
{
    return Sum(GetConditionBuff(stat), GameUtil::ConvertRate(GetUIStat(stat), GetFormationBuffStat(stat)),
               GetMazeConditionBuff(stat), GetGuildRaidConditionBuff(stat));
}

int32_t Data_Character::GetDebuffValue(Type_Attribution stat) const
{
    // With a UI stat of 100, a plus part of 20 and a current stat of 105, the result is -15.
    // Formation debuffs and rounding differences land here too, since the current stat contains
    // them and the plus part does not.
    return ModelMath::ClampToInt(static_cast<int64_t>(GetCurrentStat(stat)) - GetUIStat(stat) - GetBuffValue(stat));
}

void Data_Character::UpdateStat()
{
    UpdateUIStat();
    // Emptied so that a stat the hook does not write reads 0 instead of its former value. The hook
    // works from the UI stats, which is why they are rebuilt before it.
    _statInGameDic.Clear();
    UpdateInGameStat();
    UpdatePower();
}

void Data_Character::ApplyFormationRates()
{
    for (int32_t i = 0; i < StatCount; ++i)
    {
        const Type_Attribution stat = StatAt(i);
        const int32_t ui = GetUIStat(stat);
        // Both rates are summed before the conversion, so 500 and -500 cancel out and rounding
        // happens once.
        const int32_t rate = Sum(GetFormationBuffStat(stat), GetFormationDebuffStat(stat));
        SetInGameStat(stat, Sum(ui, GameUtil::ConvertRate(ui, rate)));
    }
}

// Debuffs compound: each reduction is taken from the value the previous one left.
int32_t Data_Character::ComputeCurrentStat(Type_Attribution stat, bool print) const
{
    const int32_t inGame = GetInGameStat(stat);
    const int32_t buff = GetConditionBuff(stat);
    if (print)
    {
        engine::Log::Info(fmt::format("<color=#FFFF00>>>>>>>>> {}</color>", EnumToString(stat)));
        if (inGame > 0)
            engine::Log::Info(fmt::format(">>>> InGame:{}", inGame));
    }
    // The buff goes in before the debuffs, so they shrink it as well. Maze and guild raid amounts
    // are added after them and stay whole.
    int32_t a = Sum(inGame, buff);
    if (print && buff > 0)
        engine::Log::Info(fmt::format(">>>> Buff:{} -> {}", buff, a));
    if (const std::vector<int32_t>* debuffs = GetConditionDebuffs(stat))
    {
        for (int32_t d : *debuffs)
        {
            // With a = 333 and two rates of 1500, the first takes 49.95 rounded up to 50 and
            // leaves 283; the second takes 42.45 rounded up to 43 and leaves 240.
            const int32_t reduction = GameFormula::CeilToInt(static_cast<float>(d) * 0.0001f * static_cast<float>(a));
            a = Sum(a, -static_cast<int64_t>(reduction));
            if (print && reduction > 0)
                engine::Log::Info(fmt::format(">>>> Debuff:-{} -> {}", reduction, a));
        }
    }
    const int32_t maze = GetMazeConditionBuff(stat);
    a = Sum(a, maze);
    if (print && maze > 0)
        engine::Log::Info(fmt::format(">>>> Maze:{} -> {}", maze, a));
    const int32_t raid = GetGuildRaidConditionBuff(stat);
    a = Sum(a, raid);
    if (print && raid > 0)
        engine::Log::Info(fmt::format(">>>> GuildRaid:{} -> {}", raid, a));
    return a;
}

// The clamp belongs to the HP stat alone: computing another stat while the HP entry is still
// absent (the current map was just emptied) must not read MaxHp as 0 and empty the fighter.
void Data_Character::StoreCurrentStat(Type_Attribution stat, int32_t value)
{
    _statCurrentDic.Set(stat, value);
    if (stat == Type_Attribution::HP)
    {
        // MaxHp reads the entry stored just above, so the order matters. The clamp only lowers:
        // when the HP stat rises, CurrentHp stays where it is.
        const int32_t maxHp = MaxHp();
        if (maxHp < CurrentHp)
            CurrentHp = maxHp;
    }
}

void Data_Character::UpdateCurrentStat(Type_Attribution stat)
{
    StoreCurrentStat(stat, ComputeCurrentStat(stat, false));
}

void Data_Character::UpdateAllCurrentStat()
{
    for (int32_t i = 0; i < StatCount; ++i)
        UpdateCurrentStat(StatAt(i));
}

void Data_Character::UpdateCurrentStat_Print(Type_Attribution stat)
{
    StoreCurrentStat(stat, ComputeCurrentStat(stat, true));
}

void Data_Character::UpdateAllCurrentStat_Print()
{
    // ComputeCurrentStat does not read the current layer, so emptying it first leaves the results
    // unchanged.
    _statCurrentDic.Clear();
    for (int32_t i = 0; i < StatCount; ++i)
        UpdateCurrentStat_Print(StatAt(i));
}

void Data_Character::ResetAllConditions()
{
    // Without conditions the current stats fall back to the in-game values. If that lowers the HP
    // stat, CurrentHp drops with it; if it raises the stat, nothing is healed.
    _conditionBuffValueDic.Clear();
    _conditionDebuffValueDic.Clear();
    _mazeConditionValueDic.Clear();
    _guildRaidConditionValueDic.Clear();
    UpdateAllCurrentStat();
}

void Data_Character::Reset()
{
    _pvpPlusHp = 0;
    _statCurrentDic.Clear();
    ResetAllConditions();
    // The HP stat must be read after the recomputation: from the emptied map it would read 0 and
    // leave the fighter without hit points.
    SetCurrentHp(GetCurrentStat(Type_Attribution::HP));
    ResetImpl();
}

void Data_Character::RefillPvP()
{
    _pvpPlusHp = 0;
    _statCurrentDic.Clear();
    ResetAllConditions();
    const int32_t hp = GetCurrentStat(Type_Attribution::HP);
    // An HP stat of 1001 gives 700.7, rounded up to 701, so the fighter starts with 1702. The
    // bonus has to be stored before SetCurrentHp, whose clamp to MaxHp would otherwise cut it off
    // again.
    _pvpPlusHp = GameFormula::CeilToInt(7000.0f * 0.0001f * static_cast<float>(hp));
    SetCurrentHp(ModelMath::ClampToInt(static_cast<int64_t>(hp) + _pvpPlusHp));
    ResetImpl();
}

void Data_Character::ResetPvP()
{
    RefillPvP();
}

void Data_Character::ResetPvP3vs3()
{
    RefillPvP();
}

void Data_Character::ResetFormationAllStat()
{
    _statFormationBuffDic.Clear();
    _statFormationDebuffDic.Clear();
    // Current stats are not recomputed here, so battle values need an update of their own
    // afterwards.
    UpdateInGameStat();
}

void Data_Character::ResetFormationDebuffStat()
{
    _statFormationDebuffDic.Clear();
    UpdateInGameStat();
}

void Data_Character::SetCurrentHp(int32_t hp)
{
    CurrentHp = hp;
    const int32_t maxHp = MaxHp();
    if (maxHp < hp)
        CurrentHp = maxHp;
}

std::vector<std::shared_ptr<Data_Skill>> Data_Character::GetSkillDataByType(Type_Skill skillType) const
{
    // The result keeps the list's order, shares the skill objects with the fighter and is empty
    // when no skill matches.
    std::vector<std::shared_ptr<Data_Skill>> skills;
    for (const auto& skill : _skillList)
        if (skill->Type == skillType)
            skills.push_back(skill);
    return skills;
}

std::shared_ptr<Data_Skill> Data_Character::GetSkillDataByIndex(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _skillList.size())
        return nullptr;
    return _skillList[static_cast<size_t>(index)];
}

std::shared_ptr<Data_Skill> Data_Character::GetSkillDataByID(int32_t id) const
{
    // The first match wins when two skills have the same id.
    for (const auto& skill : _skillList)
        if (skill->ID() == id)
            return skill;
    return nullptr;
}

int32_t Data_Character::GetSkillIndexFromID(int32_t id) const
{
    for (size_t i = 0; i < _skillList.size(); ++i)
        if (_skillList[i]->ID() == id)
            return static_cast<int32_t>(i);
    // GetSkillDataByIndex answers null for -1, so the two calls can be chained without a check
    // between them.
    return -1;
}
