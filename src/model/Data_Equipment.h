#pragma once
// One of a heroine's two pieces of equipment: enhancement level, enchantments and values.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumDictionary.h"
#include "core/Type_Attribution.h"
#include "engine/Payload.h"
#include "model/Data_Character.h"

class Data_Character_Valkyrie;
class Table_Enchant;
class Table_Enhancement;
class Table_Equipment;

/// A piece of equipment worn in a heroine's slot 0 or 1. Which piece it is comes from her
/// heroine row; what grows is its enhancement level (which raises the piece's base stats by
/// the level's percentage, rounded up) and its two enchantments (flat stats). For every stat
/// the total value is the base part plus the enchantment part; the heroine adds the totals to
/// her UI stats. The values stay empty until the level or the enchantments are first set.
class Data_Equipment : public engine::PayloadObject
{
public:
    using StatDic = Tessik::EnumDictionary<Type_Attribution, int32_t>;

    static constexpr int32_t MaxEnchantCount = 2;

    Data_Equipment(int32_t slot, Data_Character_Valkyrie* valkyrie, std::shared_ptr<const Table_Equipment> tableData);
    Data_Equipment(const Data_Equipment&) = delete;
    Data_Equipment& operator=(const Data_Equipment&) = delete;

    /// The owning heroine, or null once she is gone.
    Data_Character_Valkyrie* ValkyrieData() const;
    void SetValkyrieData(Data_Character_Valkyrie* valkyrie);

    int32_t Slot = 0;
    /// Plain fields; the setters below also recompute the values.
    int32_t Level = 0;
    int32_t Enchant1 = 0; // `Table_Enchant` id shown before the name; 0 or less: none
    int32_t Enchant2 = 0; // shown after the first
    /// Success bonus gathered toward the next enhancement attempt; no part of the stats.
    int32_t UpgradeBonusRate = 0;

    const std::shared_ptr<const Table_Equipment>& TableData() const { return _tableDataEquipment; }

    /// A negative level is ignored.
    void SetLevel(int32_t level);
    /// Nothing changes when either id is negative.
    void SetEnchant(int32_t enchant1, int32_t enchant2);
    /// A negative rate is ignored.
    void SetUpgradeBonusRate(int32_t rate);

    int32_t GetValue(Type_Attribution stat) const { return Read(_valueDic, stat); }
    int32_t GetValue_OnlyEquipment(Type_Attribution stat) const { return Read(_equipmentValueDic, stat); }
    int32_t GetValue_OnlyEnchant(Type_Attribution stat) const { return Read(_enchantValueDic, stat); }

    /// The enchantment row at position 0 or 1; none for other positions and unset ids.
    std::shared_ptr<const Table_Enchant> GetEnchant(int32_t index) const;
    /// The last enhancement row of that level.
    static std::shared_ptr<const Table_Enhancement> GetEnhancementData(int32_t level);
    /// The enhancement cap follows the owner's awakening step; false when the step has no row.
    bool IsMaxLevel() const;
    /// The enchantment's name coloured for its position; empty without one.
    std::string GetEnchantName(int32_t index) const;
    /// The enchantment names, then the equipment's name, joined by single blanks.
    std::string Name() const;

private:
    static int32_t Read(const StatDic& dic, Type_Attribution stat)
    {
        const int32_t* value = dic.Find(stat);
        return value ? *value : 0;
    }
    void UpdateValues();
    void SetValue(int32_t statNumber, int32_t value, bool enchant);

    Data_Character::Handle _valkyrieData;
    std::shared_ptr<const Table_Equipment> _tableDataEquipment;
    StatDic _valueDic;
    StatDic _equipmentValueDic;
    StatDic _enchantValueDic;
};
