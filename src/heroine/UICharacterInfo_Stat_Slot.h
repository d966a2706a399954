#pragma once
// One stat line of the stats tab.

#include "core/MessageListener.h"
#include "core/Type_Attribution.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}
class Data_Character_Valkyrie;

/// Shows one UI stat of the heroine: percent stats as percent with two decimals, flat stats
/// with thousands separators.
class UICharacterInfo_Stat_Slot : public MessageListener
{
public:
    Type_Attribution Stat = Type_Attribution::None;
    engine::Ref<engine::ui::Text> StatValue;

    void Set(const Data_Character_Valkyrie& valkyrie);
};
