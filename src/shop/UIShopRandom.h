#pragma once
// The random shop: the trade window's Random tab, a server-chosen lineup sold for gold with a
// countdown to the next lineup, and its entry cells.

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

/// The Random tab's window: asks for the lineup each time it is shown.
class UIShopWindow_Random : public UIShopWindowBase
{
protected:
    void OnShown() override;
};

/// The lineup, bought-out entries last, with the time left.
class UIShopWindow_Trade_List_Random : public UIListHorizontal
{
public:
    engine::Ref<engine::ui::Text> TMP_Duration;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void CreateSlots(std::vector<engine::Payload> entries);
    int32_t Duration() const { return _duration; }
    const std::vector<Network::RandomShopInfo::Items>& ListInfo() const { return _listInfo; }

protected:
    void AddMessageListener() override;
    void UpdateImpl() override;

private:
    void OnLineup(const Network::RandomShopInfo& shop);
    void ShowDuration();
    /// New data in the given order, remembered as the order shown.
    void ShowInOrder(const std::vector<Network::RandomShopInfo::Items>& items);

    std::vector<Network::RandomShopInfo::Items> _listInfo;
    /// The entries' ids in the order they are shown.
    std::vector<int32_t> _shownIds;
    int32_t _duration = 1;
    float _deltaTime = 0;
};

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
