/*
 * Shows one reward of the welcome-back popup and turns a click on it into a claim. Set stores the
 * tag and draws the reward behind it, and the click handler later sends that same tag, so Set must
 * run before a click can mean the right choice.
 */
#include "missions/UIRestReward_Reward.h"

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "missions/UIRestReward.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

void UIRestReward_Reward::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Disable)
        Disable->SetActive(false);
    engine::Ref<UIRestReward_Reward> self = this;
    // The click is hooked up here alone, so ButtonReward must be assigned by now. The handler
    // tests its Ref when the click arrives, in case the component is gone.
    if (ButtonReward)
        ButtonReward->OnClick().AddListener([self] {
            if (self)
                self->OnClickReward();
        });
}

std::pair<int32_t, int32_t> UIRestReward_Reward::RewardOf(UIRestReward::RewardTag tag)
{
    switch (tag)
    {
    case UIRestReward::RewardTag::Active: return {ID_Currency::Heart, 0};
    case UIRestReward::RewardTag::Gold: return {ID_Currency::Gold, 0};
    case UIRestReward::RewardTag::Ticket: return {ID_Currency::PvPTicket, 0};
    // Pieces are the one reward that is an item, so they need an item id as well; the currencies
    // are told by type and leave it 0.
    case UIRestReward::RewardTag::Piece: return {ID_Currency::Item, ID_Item::EtherPiece};
    }
    return {0, 0};
}

void UIRestReward_Reward::Set(UIRestReward::RewardTag tag, int32_t amount)
{
    _tag = tag;
    const auto [type, id] = RewardOf(tag);
    if (Slot)
        Slot->Set(type, id, amount, false, true);
    if (TMP_RewardName)
        TMP_RewardName->SetText(GameUtil::GetRewardName(type, id));
}

void UIRestReward_Reward::OnClickReward()
{
    if (Disable && Disable->ActiveSelf())
        return;
    auto packet = std::make_shared<Network::Packet_UserWalcomBackReward>();
    // The enum's number goes to the server as it is, so Ticket is sent as 2; renumbering RewardTag
    // would change the request.
    packet->RequestData()->select = static_cast<int32_t>(_tag);
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
}
