#pragma once
// The promotion popup's list of daily-payment subscriptions, and the lobby's first-purchase
// button.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "net/RewardInfo.h"
#include "ui/UIBase.h"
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

class InducementPurchaseChecker;
class Table_Repeat_goods;

/// The subscriptions of the player: first those whose reward of today waits, then those
/// bought but still in the vault, then those claimed today. Built once per opening; every
/// model broadcast refreshes the entries' records in place, keeping their order. A tap on an
/// entry with a subscription claims its reward; the reply opens the reward dialog.
class UILobbyPromotion_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 348.4f;
    static constexpr float SlotStart_Y = -75.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 142.0f;
    static constexpr int ListLine = 1;

    /// One entry; travels as a std::shared_ptr<SubscriptionInfo>.
    struct SubscriptionInfo
    {
        std::shared_ptr<const Table_Repeat_goods> GoodsInfo;
        std::optional<Network::SubscriptionInfo> SubsInfo;
        bool IsUnAcquiredLocker = false;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    const std::vector<std::shared_ptr<SubscriptionInfo>>& Entries() const { return _listSubsInfo; }

protected:
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<SubscriptionInfo>> _listSubsInfo;
};

/// One subscription: its goods' icon effect, name, daily rewards, days left and mark.
class UILobbyPromotion_List_Item : public UIListItemBase
{
public:
    static constexpr const char* IconFolder = "icon_fx/";

    engine::Ref<engine::GameObject> Image_Icon;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<engine::ui::Text> TMP_LeftTime;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> Locker;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> Shop;

    void UpdateInfo() override;

    /// Whole days of `seconds`, rounded up.
    static int32_t DaysLeft(int32_t seconds);

protected:
    void OnClickImpl() override;
    void ResetImpl() override;

private:
    std::shared_ptr<UILobbyPromotion_List::SubscriptionInfo> _info;
    // The copy of the icon effect shown now: replaced, not added to, on a redraw.
    engine::Ref<engine::GameObject> _icon;
};

/// Brings back the first-purchase offer for the four hours after it was first shown, with a
/// countdown in real time; decided again on every model broadcast.
class UILobby_FirstPurchase : public UIBase
{
public:
    engine::Ref<engine::GameObject> FirstButton;
    engine::Ref<engine::ui::Button> Button_First;
    engine::Ref<engine::ui::Text> TMP_Time;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t LeftTime() const { return _leftTime; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void CheckInducement();
    void SetOn(bool on);

    std::shared_ptr<InducementPurchaseChecker> _info;
    float _deltaTime = 0.0f;
    int32_t _leftTime = 0;
};
