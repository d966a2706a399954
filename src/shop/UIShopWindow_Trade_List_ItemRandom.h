#pragma once
// Part of the random shop: the trade window's Random tab, a server-chosen lineup sold for gold with
// a countdown to the next lineup, and its entry cells.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/RandomShopInfo.h"
#include "shop/UIShopWindow.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;

/// One lineup entry; a tap opens the exchange popup for it.
class UIShopWindow_Trade_List_ItemRandom : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Stock;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Prod;
    engine::Ref<engine::GameObject> SoldOut;
    engine::Ref<engine::GameObject> SoldOutBack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();
    std::shared_ptr<Network::RandomShopInfo::Items> _info;
};
