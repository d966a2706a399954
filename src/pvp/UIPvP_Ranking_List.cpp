/*
 * Requests the arena rankings and turns the replies into list rows. A window message for either
 * arena sends the matching request; the answer comes back later as Response_Net_Packet, which
 * other packets use too, so it is recognised by its packet type. Rows then converts the rankers
 * into sorted records, and these replace the whole list.
 */
#include "pvp/UIPvP_Ranking_List.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/LogManager.h"
#include "net/GroupArenaRankerInfo.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingsGroupArena.h"
#include "pvp/PvPTeamRows.h"
#include "pvp/UIPvPRanking.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"

namespace
{

using Info = UIPvP_Ranking_ListItem::Info;

/// Members of a team whose member list is missing.
constexpr size_t BlankTeamSize = 4;

// Gives the ranker list only when the payload holds a P with response data, and `group` fits P;
// otherwise null. The result points into the reply and is not a copy, so use it only while the
// reply lives.
template <class P> const std::vector<Network::GroupArenaRankerInfo>* RankersOf(const engine::Payload& data,
                                                                              bool group)
{
    const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return nullptr;
    // The two response types name their lists differently. The branch not taken is never
    // instantiated, so each P needs only its own member.
    if constexpr (std::is_same_v<P, Network::Packet_RankingArena>)
        return group ? nullptr : &packet->ResponseData()->pvp_rankers;
    else
        return group ? &packet->ResponseData()->group_pvp_rankers : nullptr;
}

} // namespace

std::vector<std::shared_ptr<Info>> UIPvP_Ranking_List::Rows(const std::vector<Network::GroupArenaRankerInfo>& rankers,
                                                            bool group)
{
    std::vector<std::shared_ptr<Info>> rows;
    for (size_t position = 0; position < rankers.size(); ++position)
    {
        const auto& ranker = rankers[position];
        auto row = std::make_shared<Info>();
        row->Rank = ranker.rank;
        // A hero id without a table row leaves the image key empty and the skin at 0, but the
        // ranker still gets a row.
        if (const auto hero = Table_Manager::Instance().GetData<Table_Character>(ranker.profile_hero_id))
        {
            row->UserResourceKey = hero->image_key;
            row->UserSkin = ranker.profile_hero_skin_id;
        }
        row->UserName = ranker.name;
        row->GuildName = ranker.guild_name;
        row->UserLevel = ranker.level;
        row->UserGrade = ranker.grade;
        row->UserRating = ranker.rating;
        for (const auto& team : ranker.attack_teams)
        {
            Info::TeamInfo record = pvp_rows::TeamOf(team);
            // A reply may leave out the hero list. The team then gets null members, which stand
            // for empty slots, and the log names the ranker, the position in the reply and the
            // rank.
            if (!team.Has(&Network::PublicTeamInfo::heroes))
            {
                LogManager::LogError(fmt::format("PvP_Rankers:{}/{}/{}", ranker.name, position, ranker.rank));
                record.CharacterInfos.resize(BlankTeamSize);
            }
            for (const auto& hero : team.heroes)
                record.CharacterInfos.push_back(pvp_rows::MemberOf(hero, team.leader_hero_id));
            row->TeamInfos.push_back(std::move(record));
            // Outside the group arena the first team is enough: a ranker with three teams gives
            // one record here, and three when `group` is set.
            if (!group)
                break;
        }
        rows.push_back(std::move(row));
    }
    // Stable, so equal ranks keep the order of the reply: ranks 2, 1, 1 become the two 1s in their
    // old order, then 2.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
    return rows;
}

void UIPvP_Ranking_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_PvP_RankingWindow_Set);
    AddListener(MessageID::Event_PvP3vs3_RankingWindow_Set);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIPvP_Ranking_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP_RankingWindow_Set:
        // Wrapped as a pointer to the base class, the same type RankersOf asks the payload for.
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_RankingArena>())));
        break;
    case MessageID::Event_PvP3vs3_RankingWindow_Set:
        SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                       std::make_shared<Network::Packet_RankingsGroupArena>())));
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        // Changed texts need no new request, so the existing rows are kept.
        UpdateInfos();
        break;
    case MessageID::Response_Net_Packet: {
        const auto* single = RankersOf<Network::Packet_RankingArena>(data, false);
        const auto* group = single ? nullptr : RankersOf<Network::Packet_RankingsGroupArena>(data, true);
        // Null means the reply belongs to something else, and the list stays. A ranking without
        // rankers is not null and goes on to replace the rows with none.
        if (single == nullptr && group == nullptr)
            break;
        DataList rows;
        for (auto& row : Rows(single ? *single : *group, group != nullptr))
            rows.emplace_back(std::move(row));
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
        break;
    }
    default:
        break;
    }
}
