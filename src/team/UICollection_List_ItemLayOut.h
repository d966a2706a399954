#pragma once

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "model/AwakenRewardFlag.h"
#include "team/TavrinInfo.h"
#include "ui/UIListItemBase.h"
#include "team/UICollection_SlotTavrin.h"

class UICommonCharacterSlot;
class UIProgressBarBase;

/// One row of the album: up to five slots.
class UICollection_List_ItemLayOut : public UIListItemBase
{
public:
    std::vector<engine::Ref<UICollection_SlotTavrin>> Slots;

    void UpdateInfo() override;
};
