#pragma once
// The rune research tab's controller.

#include <memory>

#include "core/Type_Affiliation.h"
#include "model/Data_Affiliation.h"
#include "ui/UIBase.h"

namespace Network
{
class Packet_Base;
}

/// Chooses the opening faction, keeps the selected faction, rune and page, checks the costs of
/// a single study and sends it (one at a time), hands a rune to the automatic study popup and
/// sends the page reward request (one at a time as well: a second tap while the first reward
/// is on its way would claim the page twice).
class UIWorkshopAffiliationWindow : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    Type_Affiliation CurrentAffiliation() const { return currentAffilation; }
    const std::shared_ptr<Data_Affiliation::Rune>& CurrentRune() const { return currentRune; }
    int32_t CurrentPage() const { return currentPage; }
    bool IsStudying() const { return net; }

protected:
    void AddMessageListener() override;
    void OnDisable() override;

private:
    void SelectOpeningFaction();
    void Study();
    void AutoStudy();
    void RequestReward();
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet, bool failed);

    Type_Affiliation currentAffilation = Type_Affiliation::None;
    std::shared_ptr<Data_Affiliation::Rune> currentRune;
    int32_t currentPage = 0;
    bool net = false;
    std::shared_ptr<Network::Packet_Base> _rewardRequest;
};
