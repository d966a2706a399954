/*
 * Builds a monster's model from its enemy table row: skills, stats grown by level, and the names
 * of its figure and sounds. The constructor adds the skills, then runs the stat updates and Reset
 * in an order where each step finds its inputs ready. Without a row the stat updates do nothing
 * and the readings fall back to fixed defaults. Passive skills join the same list later through
 * AddPassiveSkill.
 */
#include "model/Data_Character_Monster.h"

#include <fmt/format.h>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "model/Data_Skill_Monster.h"
#include "model/ModelMath.h"
#include "tables/Table_Enemy.h"

Data_Character_Monster::Data_Character_Monster(std::shared_ptr<const Table_Enemy> data, int32_t level,
                                               int32_t skillLevel, std::string appearDirectionMacro,
                                               std::string passiveIDs)
    : AppearDirectionMacroName(std::move(appearDirectionMacro)), PassiveIDs(std::move(passiveIDs)),
      _tableData(std::move(data))
{
    // Written directly instead of through SetLevel, because the updates at the end compute
    // everything once.
    Level = level;
    if (_tableData)
    {
        // A skill id of 0 means no skill; the awaken skill keeps its index 2 even when the
        // second skill is missing.
        const std::pair<Type_Skill, int32_t> skills[] = {{Type_Skill::Active, _tableData->skill_id},
                                                         {Type_Skill::Active, _tableData->skill2_id},
                                                         {Type_Skill::Awaken, _tableData->special_skill_id}};
        for (int32_t index = 0; index < 3; ++index)
        {
            const auto& [type, skillID] = skills[index];
            if (skillID > 0)
                _skillList.push_back(std::make_shared<Data_Skill_Monster>(ID(), type, skillID, index, skillLevel, this));
        }
    }
    // Virtual calls made in a constructor run this class's versions, not those of a class derived
    // from it.
    UpdateUIStat();
    UpdateInGameStat();
    UpdatePower();
    // Reset takes the current stats and full hit points from the in-game stats, so running it
    // earlier would leave the monster at 0 hit points.
    Reset();
}

Data_Character_Monster::~Data_Character_Monster() = default;

int32_t Data_Character_Monster::ID() const
{
    return _tableData ? _tableData->DataID : 0;
}

std::string Data_Character_Monster::Name() const
{
    return _tableData ? TextManager::Instance().GetText(_tableData->name) : std::string();
}

std::optional<std::string> Data_Character_Monster::ResourceKey() const
{
    if (!_tableData)
        return std::nullopt;
    return _tableData->image_key;
}

std::optional<std::string> Data_Character_Monster::SDResourceName() const
{
    if (!_tableData)
        return std::nullopt;
    // Monsters of this kind use an ally figure: an image_key of fox gives sd_ally_fox_normal,
    // while other kinds give sd_enemy_fox.
    if (MonsterType() == Type_Monster::Tavrin)
        return "sd_ally_" + _tableData->image_key + "_normal";
    return "sd_enemy_" + _tableData->image_key;
}

std::optional<std::string> Data_Character_Monster::SDSubResourceName1() const
{
    if (!_tableData || _tableData->else_sd_key.empty())
        return std::nullopt;
    // SDResourceName has a value whenever the table row is present, which the test above has
    // established, so the dereference holds.
    return *SDResourceName() + "_" + _tableData->else_sd_key;
}

std::optional<std::string> Data_Character_Monster::SDSubResourceName2() const
{
    if (!_tableData || _tableData->else_sd_key_2.empty())
        return std::nullopt;
    return *SDResourceName() + "_" + _tableData->else_sd_key_2;
}

std::optional<std::string> Data_Character_Monster::SkillSoundName() const
{
    if (!_tableData)
        return std::nullopt;
    return GameUtil::GetSkillSoundName(_tableData->image_key);
}

Type_Monster Data_Character_Monster::MonsterType() const
{
    return _tableData ? static_cast<Type_Monster>(_tableData->monster_type) : Type_Monster::Normal;
}

float Data_Character_Monster::Scale() const
{
    return _tableData ? GameUtil::ToRate(_tableData->size) : 0.0f;
}

float Data_Character_Monster::ConditionScale() const
{
    return _tableData ? GameUtil::ToRate(_tableData->cd_fx_size) : 0.0f;
}

engine::Vector2 Data_Character_Monster::GetCollisionSizeRate() const
{
    if (!_tableData)
        return {1.0f, 1.0f};
    // A text of 1.5#2 gives width 1.5 and height 2. Any other number of parts leaves both empty,
    // so it ends in the same error branch as an unreadable number.
    const auto parts = ModelMath::Split(_tableData->sd_touch_area_size, '#');
    std::optional<float> width, height;
    if (parts.size() == 2)
    {
        width = ModelMath::ParseFloat(parts[0]);
        height = ModelMath::ParseFloat(parts[1]);
    }
    // One good number is not enough: 1.5#x yields 1 by 1, not 1.5 by 1.
    if (!width || !height)
    {
        engine::Log::Error(fmt::format("Enemy {}: sd_touch_area_size \"{}\" is not two numbers joined by #",
                                       _tableData->id, _tableData->sd_touch_area_size));
        return {1.0f, 1.0f};
    }
    return {*width, *height};
}

void Data_Character_Monster::AddPassiveSkill(int32_t id)
{
    // The index comes from a counter for passives, not from the list position, and the skill level
    // is fixed at 1 whatever level the other skills have. Adding an id twice makes two entries, of
    // which GetSkillDataByID finds the first.
    _skillList.push_back(
        std::make_shared<Data_Skill_Monster>(ID(), Type_Skill::Passive, id, _passiveSkillIndexCheck, 1, this));
    ++_passiveSkillIndexCheck;
}

void Data_Character_Monster::UpdateUIStat()
{
    if (!_tableData)
        return;
    const auto& E = *_tableData;
    // Level 1 means no growth: a base of 100 with 7 per level gives 128 at level 5. The 64-bit
    // step count also widens the product, so large values reach the clamp without overflowing.
    const int64_t steps = static_cast<int64_t>(Level) - 1;
    auto grown = [steps](int32_t base, int32_t up) { return ModelMath::ClampToInt(base + up * steps); };
    SetUIStat(Type_Attribution::None, 0);
    SetUIStat(Type_Attribution::Attack, grown(E.attack, E.attack_up));
    SetUIStat(Type_Attribution::Physics_Defence, grown(E.defence, E.defence_up));
    SetUIStat(Type_Attribution::Magic_Defence, grown(E.magic_defence, E.magic_defence_up));
    SetUIStat(Type_Attribution::HP, grown(E.hp, E.hp_up));
    // From here on the values are the same at each level. Resist, Focus and Luck come from the
    // columns dodge, hit and balance.
    SetUIStat(Type_Attribution::Critical, E.critical);
    SetUIStat(Type_Attribution::Critical_Value, E.critical_value);
    SetUIStat(Type_Attribution::Critical_Defence, E.critical_defence);
    SetUIStat(Type_Attribution::Resist, E.dodge);
    SetUIStat(Type_Attribution::Focus, E.hit);
    SetUIStat(Type_Attribution::Luck, E.balance);
}

void Data_Character_Monster::UpdateInGameStat()
{
    if (!_tableData)
        return;
    // Writes each stat afresh from its UI value, so repeated calls do not stack the formation
    // rates.
    ApplyFormationRates();
}
