#pragma once
// A helper of the workshop's heroine lists.

#include "ui/UIListBase.h"

namespace workshop_lists
{

/// The first time (`created` false) the list is reset and laid out with `entries`; later the
/// entries replace the shown ones in place, keeping the scroll position.
inline void Fill(UIListBase& list, bool& created, float slotStartX, float slotStartY, float slotSpaceX,
                 float slotSpaceY, int line, UIListBase::DataList entries)
{
    if (created)
    {
        list.SetSlots(std::move(entries));
        return;
    }
    created = true;
    list.Reset();
    list.Set(slotStartX, slotStartY, slotSpaceX, slotSpaceY, line, std::move(entries));
}

} // namespace workshop_lists
