#pragma once
// One cell of the bag's grid.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;

/// A held entry: its reward cell, amount and selection frame; a tap selects it.
class UIBag_List_ItemSlot : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::GameObject> Selected;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<UIBag_ListSlot::ItemInfo> _info;
};
