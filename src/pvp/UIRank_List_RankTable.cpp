/*
 * Requests the attack-power ranking when the list is first enabled and rebuilds the list from the
 * reply. OnEnable only sends; OnMessage later picks the matching reply out of the
 * Response_Net_Packet messages and turns each ranker into one row record.
 */
#include "pvp/UIRank_List_RankTable.h"

#include <memory>

#include "net/Packet_RankingAttackPower.h"
#include "pvp/UIRank_ListItem_RankInfo.h"
#include "pvp/UIRankBoardParts.h"

using rank_board_parts::ReplyOf;

void UIRank_List_RankTable::OnEnable()
{
    UIListVertical::OnEnable();
    if (_requested)
        return;
    // Nothing in this class clears the flag, so hiding and showing the tab again sends no second
    // request.
    _requested = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_RankingAttackPower>())));
}

void UIRank_List_RankTable::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_List_RankTable::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto reply = ReplyOf<Network::Packet_RankingAttackPower>(data);
    // Without a matching reply the rows already set stay untouched.
    if (!reply)
        return;
    DataList rows;
    for (const auto& ranker : reply->ResponseData()->ap_rankers)
    {
        auto info = std::make_shared<UIRank_ListItem_RankInfo::Info>();
        info->Rank = ranker.rank;
        info->RankGrade = ranker.grade;
        info->Level = ranker.level;
        info->Power = ranker.attack_power;
        info->Name = ranker.name;
        info->ProfileValkyrieID = ranker.profile_hero_id;
        info->ProfileValkyrieSkin = ranker.profile_hero_skin_id;
        info->GuildName = ranker.guild_name;
        rows.emplace_back(std::move(info));
    }
    // The rows are complete before the list is touched, and go over in a single Set after Reset:
    // each reply supplies the full list, not additions to it.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
}
