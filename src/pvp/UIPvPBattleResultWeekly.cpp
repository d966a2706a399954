/*
 * Shows the weekly settlement when Call_PvP_SetWeeklyResultInfo brings an arena record, and sends
 * the reward claim in the same call. The grade row is looked up first, since the icons, the grade
 * name and the rewards all come from it. The claim's reply is not handled here.
 */
#include "pvp/UIPvPBattleResultWeekly.h"

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

using ID = MessageID;

void UIPvPBattleResultWeekly::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP_SetWeeklyResultInfo);
}

void UIPvPBattleResultWeekly::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Opening the popup alone draws nothing: the texts and the claim wait for this message, and a
    // payload that is not a Data_PvP is ignored.
    if (msgID == ID::Call_PvP_SetWeeklyResultInfo)
        if (auto pvp = data.As<Data_PvP>())
            Show(pvp);
}

void UIPvPBattleResultWeekly::Show(const std::shared_ptr<Data_PvP>& pvp)
{
    _pvpData = pvp;
    // The payload is the player's own arena model; the broadcast model reads the same.
    const auto ownPvP = _userData && _userData->PvPData() ? _userData->PvPData() : pvp;
    // The row is that of BeforeGrade, the grade of the season being settled, not the current one.
    // Without a row the widgets keep what they had and only the error is logged.
    const auto row = ownPvP ? pvp_rules::GradeRow(ownPvP->BeforeGrade) : nullptr;
    if (row)
    {
        pvp_ui::SetIcon(PvPRankGradeIcon1, row->rank_resource);
        pvp_ui::SetIcon(PvPRankGradeIcon2, row->rank_resource);
        kit::SetText(PvPRankGradeName, TextManager::Instance().GetText(row->rank_name));
        kit::SetText(BeforeRanking, GameUtil::NumberToText(_pvpData->BeforeRank));
        kit::SetText(Ranking, GameUtil::NumberToText(_pvpData->Rank));
        kit::SetText(BeforeScore, GameUtil::NumberToText(_pvpData->BeforeRating));
        kit::SetText(Score, GameUtil::NumberToText(_pvpData->PvPRating));
        const auto rewards = pvp_rules::Rewards(*row);
        // The loop runs over the slots, not the rewards, so that spare slots get switched off:
        // with 2 rewards and 4 slots, slots 0 and 1 are filled and 2 and 3 are hidden.
        for (size_t k = 0; k < RewardSlots.size(); ++k)
        {
            UICommonRewardSlot* slot = RewardSlots[k].Get();
            if (slot == nullptr)
                continue;
            const bool used = k < rewards.size();
            if (used)
                slot->Set(rewards[k].Type, rewards[k].Id, rewards[k].Count, false, true);
            slot->GameObject().SetActive(used);
        }
    }
    else
        LogManager::LogError("UIPvPBattleResultWeekly: no grade row for the past season's grade");
    // Claimed even without a row: the claim clears the weekly flag, which would otherwise
    // bring the popup back on every arena reply.
    auto packet = std::make_shared<Network::Packet_ArenaSeasonReward>();
    // The packet is passed as a pointer to its base class, the type under which the network
    // messages in these screens are read back.
    SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}
