#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "team/UICollection_SlotTavrin.h"

/// One row of the album: up to five slots.
class UICollection_List_ItemLayOut : public UIListItemBase
{
public:
    std::vector<engine::Ref<UICollection_SlotTavrin>> Slots;

    void UpdateInfo() override;
};
