#pragma once
// The redeal button of the player's turn.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
}

/// Replaces the player's hand with a fresh deal, at most `MaxCount` times a battle, by using
/// one redeal item through the server. It shows at each turn begin of the player's side and
/// hides when any side's cards start to play. A tap does nothing while automatic play covers
/// it or while a request or its redeal runs; without a redeal left, or once a card was chosen
/// or moved or a blank mark set in this turn, it only shows a notice. A player with the item
/// uses it at once; one without it confirms first, and needs at least one diamond.
///
/// Only the reply or the failure of the packet this button posted counts: another screen's item
/// use (a maze revival potion) neither redeals nor ends the wait. The count of three and the
/// diamond check are the client's; the server decides what a redeal costs.
class UIBattle_Button_ReceiveCardAgain : public UIButtonBase
{
public:
    static constexpr int32_t MaxCount = 3;
    static constexpr const char* NoticeSelected = "ui_ingame_receivecardagain_notice1";
    static constexpr const char* NoticeConfirm = "ui_ingame_receivecardagain_notice2";
    static constexpr const char* NoticeNoneLeft = "ui_ingame_receivecardagain_notice3";

    /// One child per redeal; the first child of each is its used mark.
    engine::Ref<engine::GameObject> Count;
    /// Covers the button in automatic play.
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t UsedCount() const { return _count; }
    bool Enable() const { return _enable; }
    bool Requesting() const { return _receiveRequest; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickImpl() override;

private:
    void Request();
    void ReceiveCardAgain();
    void UpdateType();
    void Toast(const char* key);

    int32_t _count = 0;
    bool _enable = true;
    bool _selectionCard = false;
    int32_t _lockCard = 0;
    bool _receiveRequest = false;
    // The item-use packet this button posted, until its reply or failure arrives.
    std::shared_ptr<Network::Packet_Base> _requestPacket;
};
