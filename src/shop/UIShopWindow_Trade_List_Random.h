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
