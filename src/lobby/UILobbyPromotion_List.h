#pragma once
// The promotion popup's list of daily-payment subscriptions.

#include <memory>
#include <optional>
#include <vector>

#include "net/RewardInfo.h"
#include "ui/UIListVertical.h"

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
