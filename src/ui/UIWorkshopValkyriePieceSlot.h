#pragma once
// One heroine produced in a recruit slot, as the production result lists it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}
class UICommonRewardSlot;

/// A production result line: the heroine's cell (the heroine herself when she is new, else
/// her token) and her name with the produced count. The recruit screen sends its records with
/// Call_Popup_ShowDialog_ValkyrieProductionComplete as a std::shared_ptr<std::vector<SlotInfo>>.
class UIWorkshopValkyriePieceSlot : public engine::Component
{
public:
    struct SlotInfo
    {
        int32_t ValkyrieID = 0;
        /// The heroine was not owned before.
        bool New = false;
        std::string ValkyrieResourceKey;
        std::string ValkyrieName;
        /// A Type_ValkyrieGrade value.
        int32_t ValkyrieGrade = 0;
        int32_t ProducedAvaterCount = 1;
    };
    using SlotInfoList = std::vector<SlotInfo>;

    engine::Ref<UICommonRewardSlot> CharacterSlot;
    engine::Ref<engine::ui::Text> Value;

    void Set(const SlotInfo& info);
};
