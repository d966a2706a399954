/*
 * Shows the weekly settlement and claims its reward in one go. The call message brings the week's
 * data, fills the labels and sends the claim packet; the matching response then adds one reward
 * cell per granted entry. `_claim` links the two steps, both as the mark that the claim went out
 * and as the identity of the awaited answer.
 */
#include "pvp/UIPvP3vs3BattleResultWeekly.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP3vs3.h"
#include "model/EventController.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

using ID = MessageID;

namespace
{

constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";

} // namespace

void UIPvP3vs3BattleResultWeekly::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_SetWeeklyResultInfo);
    AddListener(ID::Response_Net_Packet);
}

void UIPvP3vs3BattleResultWeekly::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_SetWeeklyResultInfo)
    {
        const auto pvp = data.As<Data_PvP3vs3>();
        // `_claim` is never reset, so one popup claims at most once; a second call message changes
        // neither the labels nor the packet.
        if (!pvp || _claim)
            return;
        _pvpData = pvp;
        pvp_ui::SetGradeIcon(PvPRankGradeIcon1, pvp->WeeklyGrade);
        pvp_ui::SetGradeIcon(PvPRankGradeIcon2, pvp->WeeklyGrade);
        kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(pvp->WeeklyGrade));
        kit::SetText(Ranking, GameUtil::NumberToText(pvp->WeeklyRank));
        kit::SetText(Score, GameUtil::NumberToText(pvp->WeeklyRating));
        // Stored before the send, so that a response arriving while the request is still being
        // sent is already recognised below.
        _claim = std::make_shared<Network::Packet_GroupArenaGradeReward>();
        SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(_claim));
        return;
    }
    // Responses to other packets arrive under the same message ID, so the packet pointer itself is
    // compared. The null check on `_claim` comes first, because a payload of another type could
    // otherwise equal an empty claim.
    if (msgID != ID::Response_Net_Packet || !_claim || data.As<Network::Packet_Base>() != _claim)
        return;
    // The downcast holds because `_claim` is only ever assigned a Packet_GroupArenaGradeReward.
    const auto reply = std::static_pointer_cast<Network::Packet_GroupArenaGradeReward>(_claim)->ResponseData();
    if (!reply || Rewards.Get() == nullptr)
        return;
    // What the server granted, one cell each, in its order.
    for (const auto& reward : reply->rewards)
    {
        engine::GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, Rewards.Get());
        // A cell that cannot be created is skipped, and the remaining rewards are still shown.
        if (cell == nullptr)
            continue;
        cell->SetName("RewardObject");
        if (auto* slot = cell->GetComponent<UICommonRewardSlot>())
            slot->Set(reward.type, reward.id, reward.amount, false, true);
    }
}
