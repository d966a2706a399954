#pragma once
// One stat line of the selected rune: its level, stat name and value.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}

/// The rune panel's current and next-level lines.
class UIWorkshopAffiliationSelectionInfo_Rune_Stat : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;
};
