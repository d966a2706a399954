#include "model/Data_Equipment.h"

#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/ModelMath.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"

Data_Equipment::Data_Equipment(int32_t slot, Data_Character_Valkyrie* valkyrie,
                               std::shared_ptr<const Table_Equipment> tableData)
    : Slot(slot), _tableDataEquipment(std::move(tableData))
{
    SetValkyrieData(valkyrie);
}

Data_Character_Valkyrie* Data_Equipment::ValkyrieData() const
{
    // Only heroines hand out their handle to equipment.
    return static_cast<Data_Character_Valkyrie*>(Data_Character::Resolve(_valkyrieData));
}

void Data_Equipment::SetValkyrieData(Data_Character_Valkyrie* valkyrie)
{
    _valkyrieData = valkyrie ? valkyrie->GetHandle() : Data_Character::Handle();
}

void Data_Equipment::SetLevel(int32_t level)
{
    if (level < 0)
        return;
    Level = level;
    UpdateValues();
}

void Data_Equipment::SetEnchant(int32_t enchant1, int32_t enchant2)
{
    if (enchant1 < 0 || enchant2 < 0)
        return;
    Enchant1 = enchant1;
    Enchant2 = enchant2;
    UpdateValues();
}

void Data_Equipment::SetUpgradeBonusRate(int32_t rate)
{
    if (rate < 0)
        return;
    UpgradeBonusRate = rate;
}

std::shared_ptr<const Table_Enchant> Data_Equipment::GetEnchant(int32_t index) const
{
    int32_t id = 0;
    if (index == 0)
        id = Enchant1;
    else if (index == 1)
        id = Enchant2;
    if (id < 1)
        return nullptr;
    return Table_Manager::Instance().GetData<Table_Enchant>(id);
}

std::shared_ptr<const Table_Enhancement> Data_Equipment::GetEnhancementData(int32_t level)
{
    std::shared_ptr<const Table_Enhancement> found;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enhancement>())
        if (row->enhancement_level == level)
            found = row;
    return found;
}

bool Data_Equipment::IsMaxLevel() const
{
    const Data_Character_Valkyrie* owner = ValkyrieData();
    if (owner == nullptr)
        return false;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement>())
        if (row->advancement_id == owner->Awaken)
            return Level >= row->equip_enhancement;
    return false;
}

std::string Data_Equipment::GetEnchantName(int32_t index) const
{
    auto enchant = GetEnchant(index);
    if (!enchant)
        return {};
    return GameUtil::GetEncantColorAppliedName(index, enchant->enchant_name);
}

std::string Data_Equipment::Name() const
{
    std::string name;
    for (int32_t i = 0; i < MaxEnchantCount; ++i)
    {
        const std::string enchant = GetEnchantName(i);
        if (!enchant.empty())
            name += enchant + " ";
    }
    if (_tableDataEquipment)
        name += TextManager::Instance().GetText(_tableDataEquipment->equip_name);
    return name;
}

void Data_Equipment::UpdateValues()
{
    auto enhancement = GetEnhancementData(Level);
    const float x = enhancement ? static_cast<float>(enhancement->increase_percent) * 0.0001f : 0.0f;
    _valueDic.Clear();
    _equipmentValueDic.Clear();
    _enchantValueDic.Clear();
    if (const auto& row = _tableDataEquipment)
    {
        const std::pair<int32_t, int32_t> attributes[] = {{row->attribution1, row->attribution1_value},
                                                          {row->attribution2, row->attribution2_value},
                                                          {row->attribution3, row->attribution3_value}};
        for (const auto& [stat, value] : attributes)
        {
            const int32_t raise = GameFormula::CeilToInt(x * static_cast<float>(value));
            SetValue(stat, ModelMath::ClampToInt(static_cast<int64_t>(value) + raise), false);
        }
    }
    // Enchantments are flat: the enhancement does not raise them.
    for (int32_t i = 0; i < MaxEnchantCount; ++i)
    {
        auto enchant = GetEnchant(i);
        if (!enchant)
            continue;
        SetValue(enchant->attribution1, enchant->attribution1_value, true);
        SetValue(enchant->attribution2, enchant->attribution2_value, true);
        SetValue(enchant->attribution3, enchant->attribution3_value, true);
        SetValue(enchant->attribution4, enchant->attribution4_value, true);
    }
}

void Data_Equipment::SetValue(int32_t statNumber, int32_t value, bool enchant)
{
    if (statNumber < 1)
        return;
    const auto stat = static_cast<Type_Attribution>(statNumber);
    _valueDic.Set(stat, ModelMath::ClampToInt(static_cast<int64_t>(Read(_valueDic, stat)) + value));
    StatDic& part = enchant ? _enchantValueDic : _equipmentValueDic;
    part.Set(stat, ModelMath::ClampToInt(static_cast<int64_t>(Read(part, stat)) + value));
}
