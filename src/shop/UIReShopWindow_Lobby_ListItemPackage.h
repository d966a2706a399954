#pragma once
// Part of the shop keeper's window's two lists: the boosters with their subscription state and the
// recommended strip that jumps to the tab selling each goods.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/ShopGoods.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class Table_Repeat_goods;
class UICommonRewardSlot;

/// One booster of the keeper's window: its thumbnails, its state and the new mark.
class UIReShopWindow_Lobby_ListItemPackage : public UIListItemBase
{
public:
    struct PackageInfo
    {
        shop_goods::Row TableShop;
        std::shared_ptr<const Table_Repeat_goods> TableRepeat_good;
        std::shared_ptr<Data_User> UserData;
        int32_t Count = 0;
        bool IsBoosterSouldOut = false;
        bool IsActive = false;
        bool NewCheck = false;
    };

    engine::Ref<engine::GameObject> Best;
    engine::Ref<engine::GameObject> Event;
    engine::Ref<engine::GameObject> SoldOuts;
    engine::Ref<engine::ui::Text> TMP_EnableCount;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Value;
    engine::Ref<engine::GameObject> IconPref;
    engine::Ref<engine::GameObject> NewMark;
    engine::Ref<UICommonRewardSlot> Dia;
    std::vector<engine::Ref<UICommonRewardSlot>> ThumnailItem;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    /// The remaining time of the subscription `id`: days and hours with a whole day left, else
    /// hours, minutes and seconds; empty without that subscription.
    static std::string RemainPackageTime(int32_t id, const Data_User& userData);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    // The frame the mark was decided in: the notice of the tab change that showed the list
    // comes in the same frame and is not the next one.
    int64_t _decidedFrame = -1;
};
