#pragma once
// One heroine produced in a recruit slot, as the production result lists it.

#include <cstdint>
#include <vector>

/// The workshop's produced-heroine cell; the UI framework needs only its record, which the
/// recruit screen sends with Call_Popup_ShowDialog_ValkyrieProductionComplete as a
/// std::shared_ptr<std::vector<SlotInfo>>.
class UIWorkshopValkyriePieceSlot
{
public:
    struct SlotInfo
    {
        int32_t ValkyrieID = 0;
        /// The heroine was not owned before.
        bool New = false;
    };
    using SlotInfoList = std::vector<SlotInfo>;
};
