/*
 * Shows one stat as two totals, before and after a transcendence. Set reads the equipment part
 * once and adds it to the base of the current grade and to the base of the grade above, so the two
 * texts differ by the grade step alone. It also swaps the default look for the value look, and
 * SetDefault swaps them back; a slot wakes in the default look.
 */
#include "workshop/UIWorkshop_Trans_Stat_Slot.h"

#include "workshop/UIWorkshop_Trans_Parts.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Transcendence.h"

namespace
{
// A stat without a column here gives 0, so its total is the equipment part alone.
int32_t StatColumn(const Table_Character_stat& row, Type_Attribution stat)
{
    switch (stat)
    {
    case Type_Attribution::Attack:
        return row.attack;
    case Type_Attribution::Physics_Defence:
        return row.defence;
    case Type_Attribution::Magic_Defence:
        return row.magic_defence;
    case Type_Attribution::HP:
        return row.hp;
    default:
        return 0;
    }
}
} // namespace

void UIWorkshop_Trans_Stat_Slot::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetDefault();
}

void UIWorkshop_Trans_Stat_Slot::SetDefault()
{
    kit::Show(Value, false);
    kit::Show(DefaultValue, true);
}

int32_t UIWorkshop_Trans_Stat_Slot::EquipmentPart(const Data_Character_Valkyrie& valkyrie, Type_Attribution stat)
{
    const auto id = static_cast<int32_t>(stat);
    int32_t part = 0;
    for (int32_t slot : {Data_Character_Valkyrie::EquipmentSlot0, Data_Character_Valkyrie::EquipmentSlot1})
    {
        const auto piece = valkyrie.GetEquipment(slot);
        const auto row = piece ? piece->TableData() : nullptr;
        if (!row)
            continue;
        // A piece adds at most one value: the first of its three attributes that matches the stat
        // ends the chain.
        if (row->attribution1 == id)
            part += row->attribution1_value;
        else if (row->attribution2 == id)
            part += row->attribution2_value;
        else if (row->attribution3 == id)
            part += row->attribution3_value;
    }
    return part;
}

int32_t UIWorkshop_Trans_Stat_Slot::BaseAt(const Data_Character_Valkyrie& valkyrie, Type_Attribution stat,
                                           int32_t grade)
{
    // A heroine without a table row has no stat_id to look up, so her base is 0.
    const auto& character = valkyrie.TableData();
    if (!character)
        return 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_stat>())
        if (row->id == character->stat_id && row->grade == grade)
            return StatColumn(*row, stat);
    return 0;
}

void UIWorkshop_Trans_Stat_Slot::Set(const Data_Character_Valkyrie& valkyrie)
{
    kit::Show(Value, true);
    kit::Show(DefaultValue, false);
    const int32_t equipment = EquipmentPart(valkyrie, Stat);
    const auto grade = static_cast<int32_t>(valkyrie.Grade());
    if (auto* before = BeforeStat.Get())
        before->SetText(GameUtil::ToStatValueString(Stat, equipment + BaseAt(valkyrie, Stat, grade), true));
    // With equipment 50 and bases 200 and 260 the texts get 250 and 310. When no row exists for
    // grade + 1, BaseAt gives 0 and this text shows the equipment part alone.
    if (auto* after = AfterStat.Get())
        after->SetText(GameUtil::ToStatValueString(Stat, equipment + BaseAt(valkyrie, Stat, grade + 1), true));
}
