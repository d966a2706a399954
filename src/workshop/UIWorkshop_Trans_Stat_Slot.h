#pragma once
// Part of the transcendence tab's stat slots and its transcend button.

#include <cstdint>
#include <memory>

#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

namespace engine
{
class GameObject;
}

namespace engine::ui
{
class Text;
}

/// One stat of the chosen heroine before and after the transcendence: her equipment's part
/// of the stat plus the base of her grade, then of the next grade.
class UIWorkshop_Trans_Stat_Slot : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Value;
    engine::Ref<engine::GameObject> DefaultValue;
    engine::Ref<engine::ui::Text> BeforeStat;
    engine::Ref<engine::ui::Text> AfterStat;
    /// Set in the template.
    Type_Attribution Stat = Type_Attribution::None;

    void Set(const Data_Character_Valkyrie& valkyrie);
    /// Back to the look without a heroine.
    void SetDefault();

    /// The equipment's part of `stat` and the base of `stat` at `grade` from her stat rows
    /// (0 without a row).
    static int32_t EquipmentPart(const Data_Character_Valkyrie& valkyrie, Type_Attribution stat);
    static int32_t BaseAt(const Data_Character_Valkyrie& valkyrie, Type_Attribution stat, int32_t grade);

protected:
    void AwakeImpl() override;
};
