/*
 * Declares the sub-selection list and the fixed slot layout that CreateSlots hands to Set.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/UIListHorizontal.h"
#include "devtools/UIDevSubButton.h"

/// The sub-selection list: three rows of entries, scrolled sideways.
class UIDevSubButtonList : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 105.0f;
    static constexpr float SlotStart_Y = -45.0f;
    static constexpr float SlotSpace_X = 160.0f;
    static constexpr float SlotSpace_Y = 55.0f;
    static constexpr int ListLine = 3;

    // Needed when the set of entries changes, since UpdateList takes no new entries.
    void CreateSlots(const std::vector<std::shared_ptr<UIDevSubButton::Info>>& list);
    void UpdateList();
};
