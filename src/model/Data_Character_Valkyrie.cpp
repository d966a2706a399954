/*
 * Builds a heroine from her table row and derives her UI stats and power from growth, equipment
 * and research. Construction goes through Set, which creates skills and equipment first and
 * computes stats last. Power is summed from the finished UI stats and skill levels, so a change
 * has to run UpdateUIStat before UpdatePower. Plain field writes and the level and awakening
 * adjustments at the end refresh neither, which leaves that to the caller. Sums are mostly built
 * in 64 bits and clamped back to 32.
 */
#include "model/Data_Character_Valkyrie.h"

#include <fmt/format.h>

#include "core/Type_Contents.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/ModelMath.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"

namespace
{

TableList<Table_Advancement> AdvancementRows()
{
    return Table_Manager::Instance().GetDataList<Table_Advancement>();
}

} // namespace

// Level 0 marks her as not owned, but with a row she still gets skills, equipment and computed
// stats.
Data_Character_Valkyrie::Data_Character_Valkyrie(std::shared_ptr<const Table_Character> data)
    : Data_Character_Valkyrie(std::move(data), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0)
{
}

Data_Character_Valkyrie::Data_Character_Valkyrie(std::shared_ptr<const Table_Character> data, int32_t level,
                                                 int32_t maxLevel, int32_t transcend, int32_t maxEquipmentLevel,
                                                 int32_t exp, int32_t rebirth, int32_t awaken,
                                                 int32_t skillActive1Level, int32_t skillActive2Level,
                                                 int32_t skillAwakenLevel, int32_t piece, int32_t avatar,
                                                 bool awakenReward, int32_t skin)
{
    Set(std::move(data), level, maxLevel, transcend, maxEquipmentLevel, exp, rebirth, awaken, skillActive1Level,
        skillActive2Level, skillAwakenLevel, piece, avatar, awakenReward, skin);
}

Data_Character_Valkyrie::~Data_Character_Valkyrie() = default;

// Appends to the skill and equipment lists without clearing them, so it must run just once per
// object, as the constructor does.
void Data_Character_Valkyrie::Set(std::shared_ptr<const Table_Character> data, int32_t level, int32_t maxLevel,
                                  int32_t transcend, int32_t maxEquipmentLevel, int32_t exp, int32_t rebirth,
                                  int32_t awaken, int32_t skillActive1Level, int32_t skillActive2Level,
                                  int32_t skillAwakenLevel, int32_t piece, int32_t avatar, bool awakenReward,
                                  int32_t skin)
{
    // Without a row nothing is stored, not even the level: the arguments are dropped and the
    // fields keep their defaults.
    if (!data)
        return;
    Level = level;
    MaxLevel = maxLevel;
    MaxEquipmentLevel = maxEquipmentLevel;
    Exp = exp;
    SetRebirth(rebirth); // before the row is stored, so it computes nothing yet
    Awaken = awaken;
    Piece = piece;
    Avatar = avatar;
    Skin = skin;
    // The row has to be in place before the skills are built, because ID() and the skill ids are
    // read from it. The transcendence steps must be set before the stat update below, which picks
    // the stat row by grade.
    _tableData = std::move(data);
    _transcend = transcend;

    // Each skill receives this heroine as its owner pointer, so skills belong to one heroine and
    // Copy builds new ones instead of sharing them.
    auto skill = [this](Type_Skill type, int32_t skillID, int32_t index, int32_t skillLevel) {
        auto created = std::make_shared<Data_Skill_Valkyrie>(ID(), type, skillID, index, skillLevel, this);
        _skillList.push_back(created);
        return created;
    };
    Active1Skill = skill(Type_Skill::Active, _tableData->skill_id, SkillIndex_Active1, skillActive1Level);
    Active2Skill = skill(Type_Skill::Active, _tableData->skill2_id, SkillIndex_Active2, skillActive2Level);
    AwakenSkill = skill(Type_Skill::Awaken, _tableData->special_skill_id, SkillIndex_Awaken, skillAwakenLevel);
    // Passive and leader skills have no level argument and start at level 1.
    PassiveSkill = skill(Type_Skill::Passive, _tableData->passive_id, SkillIndex_Passive, 1);
    LeaderSkill = skill(Type_Skill::Leader, _tableData->leader_skill_id, SkillIndex_Leader, 1);

    const auto& tables = Table_Manager::Instance();
    // Pushed in slot order, so that the position in the list equals the slot number;
    // EquipmentForServer relies on this.
    _equipItemList.push_back(
        std::make_shared<Data_Equipment>(EquipmentSlot0, this, tables.GetData<Table_Equipment>(_tableData->item1_eqip)));
    _equipItemList.push_back(
        std::make_shared<Data_Equipment>(EquipmentSlot1, this, tables.GetData<Table_Equipment>(_tableData->item2_eqip)));

    AwakenReward = awakenReward;
    // Comes after the equipment is created, since the stats include its values. Power follows
    // because it reads those stats.
    UpdateUIStat();
    UpdatePower();
}

int32_t Data_Character_Valkyrie::ID() const
{
    return _tableData ? _tableData->DataID : 0;
}

std::string Data_Character_Valkyrie::Name() const
{
    return _tableData ? TextManager::Instance().GetText(_tableData->name) : std::string();
}

std::optional<std::string> Data_Character_Valkyrie::ResourceKey() const
{
    if (!_tableData)
        return std::nullopt;
    return _tableData->image_key;
}

std::optional<std::string> Data_Character_Valkyrie::SDResourceName() const
{
    if (!_tableData)
        return std::nullopt;
    return "sd_ally_" + _tableData->image_key + "_normal";
}

std::optional<std::string> Data_Character_Valkyrie::SDSubResourceName1() const
{
    if (!_tableData || _tableData->else_sd_key.empty())
        return std::nullopt;
    // The dereference relies on the row check above: SDResourceName is empty only without a row.
    // Key "rival" with sub key "wing" gives "sd_ally_rival_normal_wing".
    return *SDResourceName() + "_" + _tableData->else_sd_key;
}

std::optional<std::string> Data_Character_Valkyrie::SDSubResourceName2() const
{
    if (!_tableData || _tableData->else_sd_key_2.empty())
        return std::nullopt;
    return *SDResourceName() + "_" + _tableData->else_sd_key_2;
}

std::optional<std::string> Data_Character_Valkyrie::SkillSoundName() const
{
    if (!_tableData)
        return std::nullopt;
    return GameUtil::GetSkillSoundName(_tableData->image_key);
}

std::string Data_Character_Valkyrie::CharacterStory() const
{
    return _tableData ? TextManager::Instance().GetText(_tableData->character_story) : std::string();
}

Type_Affiliation Data_Character_Valkyrie::AffiliationType() const
{
    return _tableData ? static_cast<Type_Affiliation>(_tableData->affiliation) : Type_Affiliation::None;
}

std::optional<std::string> Data_Character_Valkyrie::Icon_Faction() const
{
    if (!_tableData)
        return std::nullopt;
    return GameUtil::GetContentIconName(Type_ContentResources::Affiliation, _tableData->affiliation);
}

Type_ValkyrieGrade Data_Character_Valkyrie::OriginGrade() const
{
    return static_cast<Type_ValkyrieGrade>(_tableData ? _tableData->grade : 0);
}

Type_ValkyrieGrade Data_Character_Valkyrie::Grade() const
{
    // Added in 64 bits and clamped, so a large step count cannot overflow. The result selects the
    // stat row and the limit-break rows.
    return static_cast<Type_ValkyrieGrade>(
        ModelMath::ClampToInt(static_cast<int64_t>(_tableData ? _tableData->grade : 0) + _transcend));
}

void Data_Character_Valkyrie::SetLevel(int32_t level)
{
    Level = level;
    UpdateUIStat();
    UpdatePower();
}

// Selects which limit-break rows count, so stats are rebuilt before power.
void Data_Character_Valkyrie::SetRebirth(int32_t rebirth)
{
    Rebirth = rebirth;
    UpdateUIStat();
    UpdatePower();
}

void Data_Character_Valkyrie::SetAwake(int32_t awake)
{
    Awaken = awake;
    UpdateUIStat();
    UpdatePower();
}

// Shared slot check behind the equipment getter and setters; `operation` names the caller in the
// error line. It returns the heroine's own object, not a copy, so a change made through it is not
// followed by a stat refresh unless the caller does one.
std::shared_ptr<Data_Equipment> Data_Character_Valkyrie::EquipmentForServer(int32_t index, const char* operation) const
{
    // The negative test has to come first: cast to size_t, -1 would become a huge value.
    if (index < 0 || static_cast<size_t>(index) >= _equipItemList.size())
    {
        engine::Log::Error(fmt::format("{}: heroine {} has no equipment slot {}", operation, ID(), index));
        return nullptr;
    }
    return _equipItemList[static_cast<size_t>(index)];
}

std::shared_ptr<Data_Equipment> Data_Character_Valkyrie::GetEquipment(int32_t slot) const
{
    return EquipmentForServer(slot, "GetEquipment");
}

void Data_Character_Valkyrie::SetEquipmentLevel(int32_t index, int32_t level)
{
    auto equipment = EquipmentForServer(index, "SetEquipmentLevel");
    if (!equipment)
        return;
    equipment->SetLevel(level);
    UpdateUIStat();
    UpdatePower();
}

void Data_Character_Valkyrie::SetEquipmentEnchant(int32_t index, int32_t enchant1, int32_t enchant2)
{
    auto equipment = EquipmentForServer(index, "SetEquipmentEnchant");
    if (!equipment)
        return;
    equipment->SetEnchant(enchant1, enchant2);
    UpdateUIStat();
    UpdatePower();
}

// Stores the rate without refreshing UI stats or power, unlike the level and enchant setters.
void Data_Character_Valkyrie::SetEquipmentUpgradeBonusPercent(int32_t index, int32_t rate)
{
    if (auto equipment = EquipmentForServer(index, "SetEquipmentUpgradeBonusPercent"))
        equipment->SetUpgradeBonusRate(rate);
}

// Null is accepted and leaves research out of the stat sum. Power keeps its value until the next
// UpdatePower.
void Data_Character_Valkyrie::SetAffiliationData(std::shared_ptr<Data_Affiliation> affiliationData)
{
    AffiliationData = std::move(affiliationData);
    UpdateUIStat();
}

int32_t Data_Character_Valkyrie::GetEquipmentValue(Type_Attribution stat) const
{
    int64_t sum = 0;
    for (const auto& equipment : _equipItemList)
        sum += equipment->GetValue(stat);
    return ModelMath::ClampToInt(sum);
}

float Data_Character_Valkyrie::ExpRate() const
{
    // The level cap is tested before the experience table is read, so a capped heroine shows a
    // full bar whatever her Exp. Below it, Exp 30 of 120 gives 0.25.
    if (IsMaxLevel())
        return 1.0f;
    const int32_t cap = GameFormula::GetValkyrieExp(Level);
    if (cap <= 0)
    {
        // A level without an experience cap would divide by zero and draw a broken bar.
        engine::Log::Error(fmt::format("ExpRate: heroine {} level {} has no experience cap", ID(), Level));
        return 0.0f;
    }
    return static_cast<float>(Exp) / static_cast<float>(cap);
}

bool Data_Character_Valkyrie::IsMaxAwaken() const
{
    const auto rows = AdvancementRows();
    // Compares with the last row in table order, so the highest step must stand last. An empty
    // table counts as not maxed.
    return !rows.empty() && Awaken == rows.back()->advancement_id;
}

bool Data_Character_Valkyrie::IsMaxLevelAllSkills() const
{
    // Passive and leader skills are left out. The null checks make this false for a heroine
    // without a row, who has no skills.
    return Active1Skill && Active2Skill && AwakenSkill && Active1Skill->IsMaxLevel() && Active2Skill->IsMaxLevel() &&
           AwakenSkill->IsMaxLevel();
}

bool Data_Character_Valkyrie::IsEnableAbility(Type_OpenAbility_Awake checkAbility) const
{
    // An ability stays open on later steps: if row 3 opens it, Awaken 5 passes and Awaken 2 does
    // not. Ids are compared, so row order does not matter here.
    for (const auto& row : AdvancementRows())
        if (row->advancement_id <= Awaken && row->open_ability == static_cast<int32_t>(checkAbility))
            return true;
    return false;
}

std::shared_ptr<const Table_Character_stat> Data_Character_Valkyrie::GetCurrentStatTable() const
{
    if (!_tableData)
        return nullptr;
    const int32_t grade = static_cast<int32_t>(Grade());
    // Both the stat id and the grade must match. There is no fallback to a lower grade;
    // UpdateUIStat handles the null result.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_stat>())
        if (row->id == _tableData->stat_id && row->grade == grade)
            return row;
    engine::Log::Error(fmt::format("Not found StatTable - stat_id:{}/ Grade:{}", _tableData->stat_id, grade));
    return nullptr;
}

int32_t Data_Character_Valkyrie::GetStatCalculation(Type_Attribution, float baseValue, float growValue,
                                                    int32_t awakeValue) const
{
    // The two roundings can differ from a single one: level 4, growth 2.5, base 10.5 and bonus 5
    // give 7.5 → 8, then 23.5 → 24, where one rounding would give 23. Level 0 subtracts one growth
    // step.
    const int32_t grown = GameFormula::CeilToInt(static_cast<float>(Level - 1) * growValue);
    return GameFormula::CeilToInt(static_cast<float>(grown) + baseValue + static_cast<float>(awakeValue));
}

// Without her stat row (after its error line) the table part of every stat is 0, and the
// limit extras, equipment and research still count: the heroine stays usable and shows what
// she has, instead of keeping the stats of another grade.
void Data_Character_Valkyrie::UpdateUIStat()
{
    // Set depends on this early return when it calls SetRebirth before the row is stored.
    if (!_tableData)
        return;
    const int32_t grade = static_cast<int32_t>(Grade());
    const auto S = GetCurrentStatTable();

    // The limit-break rows are used in two ways. `B` is the single row of the current rebirth step
    // and supplies percentage bonuses, while `extras` adds up flat values from every step reached.
    // At Rebirth 2, `B` is the step 2 row and `extras` holds steps 1 and 2 together, plus a step 0
    // row if there is one.
    std::shared_ptr<const Table_Breaking_limits> B;
    StatDic extras;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
    {
        if (row->char_grade != grade)
            continue;
        // The first matching row wins if a step has several; the others still add to `extras`.
        if (!B && row->rebirth_grade == Rebirth)
            B = row;
        if (row->rebirth_grade <= Rebirth)
        {
            const auto stat = static_cast<Type_Attribution>(row->attribution);
            extras.Set(stat, ModelMath::ClampToInt(static_cast<int64_t>(Read(extras, stat)) + row->attribution_value));
        }
    }
    // The limit row's rate applied to the stat row's base value, rounded up.
    auto limit = [&B](int32_t rate, int32_t value) {
        if (!B)
            return 0;
        // Rates are in ten-thousandths: rate 500 on a base of 1230 is 61.5, so the bonus is 62. It
        // is taken from the base value, before level growth.
        return GameFormula::CeilToInt(static_cast<float>(rate) * 0.0001f * static_cast<float>(value));
    };
    auto grow = [this](Type_Attribution stat, int32_t base, int32_t up, int32_t lb) {
        return GetStatCalculation(stat, static_cast<float>(base), static_cast<float>(up), lb);
    };

    for (int32_t i = 0; i < StatCount; ++i)
    {
        const Type_Attribution stat = StatAt(i);
        int32_t base = 0;
        // With no stat row, `base` stays 0 and the additions below still apply.
        if (S)
        {
            switch (stat)
            {
            case Type_Attribution::Attack:
                base = grow(stat, S->attack, S->attack_up, limit(B ? B->attack_up : 0, S->attack));
                break;
            case Type_Attribution::Physics_Defence:
                base = grow(stat, S->defence, S->defence_up, limit(B ? B->defence_up : 0, S->defence));
                break;
            case Type_Attribution::Magic_Defence:
                base = grow(stat, S->magic_defence, S->magic_defence_up,
                            limit(B ? B->magic_defence_up : 0, S->magic_defence));
                break;
            case Type_Attribution::HP: base = grow(stat, S->hp, S->hp_up, limit(B ? B->hp_up : 0, S->hp)); break;
            // Critical gets the limit-break bonus but does not grow with level, so it bypasses
            // `grow`.
            case Type_Attribution::Critical:
                base = ModelMath::ClampToInt(static_cast<int64_t>(S->critical) +
                                             limit(B ? B->critical_up : 0, S->critical));
                break;
            case Type_Attribution::Critical_Value: base = S->critical_value; break;
            case Type_Attribution::Critical_Defence: base = S->critical_defence; break;
            case Type_Attribution::Resist: base = S->dodge; break;
            case Type_Attribution::Focus: base = S->hit; break;
            case Type_Attribution::Luck: base = S->balance; break;
            // A stat without a column here starts from 0 and can still come from extras, equipment
            // or research.
            default: break;
            }
        }
        // The summed extra counts from 1 upward, so a negative total does not lower the stat.
        const int32_t extra = Read(extras, stat);
        int64_t value = static_cast<int64_t>(base) + (extra >= 1 ? extra : 0) + GetEquipmentValue(stat);
        if (AffiliationData)
            value += AffiliationData->GetStat(stat);
        SetUIStat(stat, ModelMath::ClampToInt(value));
    }
}

void Data_Character_Valkyrie::UpdateInGameStat()
{
    // Without a row the formation step is skipped and the in-game stats stay as they are.
    if (!_tableData)
        return;
    ApplyFormationRates();
}

// Reads UI stats as they stand, so they must be up to date before this runs.
void Data_Character_Valkyrie::UpdatePower()
{
    // Reset first because the loop adds to it; an empty power table leaves 0.
    Power = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Attack_power>())
    {
        int64_t x = 0;
        if (row->attribution_type == static_cast<int32_t>(Type_Attribution::SkillLevel))
        {
            // Passive and leader levels do not count. Levels 3, 2 and 1 give x = 6, and a missing
            // skill adds nothing.
            for (int32_t index : {SkillIndex_Active1, SkillIndex_Active2, SkillIndex_Awaken})
                if (auto skill = GetSkillDataByIndex(index))
                    x += skill->Level;
        }
        else
        {
            x = GetUIStat(static_cast<Type_Attribution>(row->attribution_type));
        }
        // The value is a percentage and each row is rounded up by itself: 10% of 505 is 51 and 15%
        // of 30 is 5, making 56, where rounding the total of 55 would leave 55.
        const float term = static_cast<float>(row->attribution_value) * 0.01f * static_cast<float>(x);
        Power = ModelMath::ClampToInt(static_cast<int64_t>(Power) + GameFormula::CeilToInt(term));
    }
}

std::shared_ptr<Data_Character> Data_Character_Valkyrie::Copy() const
{
    // A heroine without a row has null skills, which are passed on as level 0.
    auto level = [](const std::shared_ptr<Data_Skill_Valkyrie>& skill) { return skill ? skill->Level : 0; };
    auto copy = std::make_shared<Data_Character_Valkyrie>(
        _tableData, Level, MaxLevel, _transcend, MaxEquipmentLevel, Exp, Rebirth, Awaken, level(Active1Skill),
        level(Active2Skill), level(AwakenSkill), Piece, Avatar, AwakenReward, Skin);
    // The constructor makes new equipment from the row, so level, enchants and bonus rate are
    // carried over slot by slot. Both heroines share the same row and therefore have the same
    // slots, so no index is refused. The level and enchant setters also refresh the copy's stats
    // and power.
    for (size_t slot = 0; slot < _equipItemList.size(); ++slot)
    {
        const auto& equipment = _equipItemList[slot];
        const auto index = static_cast<int32_t>(slot);
        copy->SetEquipmentLevel(index, equipment->Level);
        copy->SetEquipmentEnchant(index, equipment->Enchant1, equipment->Enchant2);
        copy->SetEquipmentUpgradeBonusPercent(index, equipment->UpgradeBonusRate);
    }
    return copy;
}

void Data_Character_Valkyrie::UpdateLevelAwakeRebirthFromLevel()
{
    Awaken = 0;
    // There is no early exit, so the last row reached in table order wins. With ids 1, 2, 3 and
    // caps 20, 40, 60, level 45 gives 2 and level 10 leaves 0. UI stats and power are not
    // refreshed.
    for (const auto& row : AdvancementRows())
        if (Level >= row->max_level)
            Awaken = row->advancement_id;
}

void Data_Character_Valkyrie::UpdateLevelAwakeRebirthFromAwake()
{
    const auto rows = AdvancementRows();
    if (rows.empty())
        return;
    // An Awaken value not found in the table falls back to the first row's band.
    size_t found = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->advancement_id == Awaken)
            found = i;
    // The previous row's cap is the lower bound and the found row's cap the upper one, which needs
    // rows in ascending order. With caps 20, 40, 60 and the second row found, level 10 becomes 20
    // and level 50 becomes 40. The first row has no lower bound. Level is written directly, so
    // stats wait for the next update.
    if (found > 0 && Level < rows[found - 1]->max_level)
        Level = rows[found - 1]->max_level;
    if (rows[found]->max_level < Level)
        Level = rows[found]->max_level;
}
