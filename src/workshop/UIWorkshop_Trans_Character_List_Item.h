#pragma once
// Part of the transcendence tab's candidate list.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;
class Data_User;
class UICommonCharacterSlot;

namespace engine
{
class GameObject;
}

/// One candidate: her card, framed while she is the chosen one. A click posts
/// Event_Workshop_Trans_OnClick_Character with the item's SlotInfo.
class UIWorkshop_Trans_Character_List_Item : public UIListItemBase
{
public:
    /// Travels in the list's data and in the click as a std::shared_ptr<SlotInfo>.
    struct SlotInfo
    {
        std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    };

    engine::Ref<UICommonCharacterSlot> Slot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<SlotInfo>& ItemInfo() const { return _itemInfo; }
    int32_t SelectedID = 0;

protected:
    void AddMessageListener() override;
    void UpdateInfo() override;
    void OnClickImpl() override;

private:
    void ShowSelection();

    std::shared_ptr<SlotInfo> _itemInfo;
};
