#pragma once
// Part of the purchase result screen "UIShop_ResultPopup".

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "shop/ShopGoods.h"
#include "ui/UIAnimationEvents.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class Table_Repeat_goods;
class UICommonRewardSlot;

/// One goods cell of the result.
class UIShop_Result_List_Item : public MessageListener
{
public:
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::ui::Image> Image_SubDays;

    /// The goods with the day mark of goods that arrive day by day.
    void Set(int32_t type, int32_t id, int32_t count, const std::string& reward_icon);
    void Set(int32_t type, int32_t id, int32_t count);
};
