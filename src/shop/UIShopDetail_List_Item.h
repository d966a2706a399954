#pragma once
// Part of the goods detail and purchase popup "UIShopDetail_PopUp".

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "net/VaultInfo.h"
#include "shop/ShopGoods.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
namespace Network
{
class Packet_Base;
}
class UICommonRewardSlot;

/// One line: the reward slot and its name with the amount and the booster's delivery note.
class UIShopDetail_List_Item : public UIListItemBase
{
public:
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::GameObject> DoubleEvent;
    engine::Ref<engine::GameObject> ItemWindow;

    void UpdateInfo() override;
};
