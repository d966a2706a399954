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

/// Told the bought row by Event_Shop_Result (from the shop window) or Event_Shop_Result_First
/// (from screens outside it): shows its name and effect, its goods when the opening clip
/// raises "ShowItems" (or at the clip's end when it raises none) and the buttons once the clip
/// has ended. The vault button returns to the shop's vault tab or navigates to it; closing,
/// however it happens, asks for the purchase state again.
class UIShop_Result_List : public MessageListener, public UIAnimationShowItems
{
public:
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::GameObject> Image_Good;
    engine::Ref<engine::GameObject> LockerButton;
    engine::Ref<engine::ui::Button> Button_Locker;
    engine::Ref<engine::ui::Button> Button_Exit;
    engine::Ref<engine::GameObject> Buttons;
    engine::Ref<engine::skeleton::Animator> Animator;

    struct RepeatInfo
    {
        std::vector<int32_t> goodcheckTypes;
        std::vector<int32_t> goodcheckIds;
        std::vector<int32_t> goodcheckCounts;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Update() override;
    void ShowItems() override;
    void SetGoodsInfo(const shop_goods::Row& row);
    void RepeatList(const Table_Repeat_goods& row);
    void OnClickLocker();
    void OnClickExit();

    bool IsFirst() const { return _isFirst; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    bool _isFirst = false;
    bool _animationPlay = true;
    bool _itemsShown = false;
    shop_goods::Row _shopInfo;
    RepeatInfo _shopRepeatInfo;
    std::string _repeatIcon;
};
