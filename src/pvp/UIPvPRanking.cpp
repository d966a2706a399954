/*
 * Fills a ranking row from its list data and, for a three-team row, opens the ranker's teams on a
 * tap. The record drawn is kept in _info, so the popup receives the same one. FillRewards stands
 * apart and works on whatever slots and rewards it is given.
 */
#include "pvp/UIPvPRanking.h"

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "pvp/PvPTeamRows.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvPRankingParts.h"
#include "ui/UICommonRewardSlot.h"

using pvp_ranking_parts::ShowRank;

namespace
{

using Info = UIPvP_Ranking_ListItem::Info;

} // namespace

void UIPvP_Ranking_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<Info>();
    // Data of another type leaves the widgets as they were, and the now empty _info makes a tap do
    // nothing.
    if (!_info)
        return;
    ShowRank(RankBacks, Rank, _info->Rank);
    const pvp_rows::RowParts parts{UserImage, PvPvUserInfo, CommonTeamInfo, PvP1vs1, PvP3vs3, PvP3vs3InfoSlots};
    const pvp_rows::Profile profile{_info->UserResourceKey, _info->UserName, _info->GuildName, _info->UserLevel,
                                    _info->UserGrade, _info->UserRating, _info->UserSkin};
    pvp_rows::Draw(parts, profile, _info->TeamInfos, _shownPortrait);
}

void UIPvP_Ranking_ListItem::OnClickImpl()
{
    // Only a 3v3 row leads further: to the ranker's three teams.
    if (!_info || !pvp_ui::IsShown(PvP3vs3))
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::RankerTeams));
    // The record is wrapped for delivery after the push, so this has to follow the push above.
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_PvP3vs3_RankingEnemyInfo, engine::Payload(_info)));
}

namespace pvp_rows
{

void FillRewards(const std::vector<engine::Ref<UICommonRewardSlot>>& slots,
                 const std::vector<UIPvPInfoTeam::RewardItem>& rewards)
{
    // The loop walks the slots: with five slots and three rewards, slots 3 and 4 are hidden, while
    // rewards beyond the last slot are not drawn.
    for (size_t i = 0; i < slots.size(); ++i)
    {
        UICommonRewardSlot* slot = slots[i].Get();
        if (slot == nullptr)
            continue;
        slot->GameObject().SetActive(i < rewards.size());
        if (i < rewards.size())
            slot->Set(rewards[i].Type, rewards[i].Id, rewards[i].Count, false, true);
    }
}

} // namespace pvp_rows
