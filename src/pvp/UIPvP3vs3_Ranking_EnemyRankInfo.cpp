/*
 * Fills the ranker popup from one message: the Info payload it carries drives the medal back, the
 * rank text, the player card and the team panels. The window stays hidden until such a message
 * arrives.
 */
#include "pvp/UIPvP3vs3_Ranking_EnemyRankInfo.h"

#include <cstdint>

#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "pvp/UIPvP3vs3_Ranking_EnemyTeamInfo.h"
#include "pvp/UIPvPUserInfo.h"
#include "ui/kit/Helpers.h"

void UIPvP3vs3_Ranking_EnemyRankInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    for (const auto& back : RankBacks)
        kit::Show(back, false);
    kit::Show(Window, false);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_RankingEnemyInfo);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_RankingEnemyInfo)
        if (const auto info = data.As<UIPvP_Ranking_ListItem::Info>())
            Show(*info);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::Show(const UIPvP_Ranking_ListItem::Info& info)
{
    kit::Show(Window, true);
    // Ranks 1, 2 and 3 give indexes 0, 1 and 2; other values, zero and negatives included, give 3,
    // the back for ranks without a medal.
    const size_t medal = info.Rank >= 1 && info.Rank <= 3 ? static_cast<size_t>(info.Rank - 1) : 3;
    for (size_t i = 0; i < RankBacks.size(); ++i)
        kit::Show(RankBacks[i], i == medal);
    // The number is written just for ranks without a medal.
    if (medal == 3)
        kit::SetText(Ranking, GameUtil::ToNumberText(info.Rank));
    // A ranker with fewer than three teams gets power 0 for the absent ones.
    const auto power = [&info](size_t k) { return k < info.TeamInfos.size() ? info.TeamInfos[k].TeamPower : 0; };
    if (auto* card = PvPUserInfo.Get())
        card->Set(info.UserName, info.GuildName, info.UserLevel, power(0), power(1), power(2), info.UserGrade,
                  info.UserRating);
    // Bounded by both lists, as either may be shorter. Team numbers start at 1, so index 0 is
    // shown as team 1.
    for (size_t n = 0; n < TeamInfos.size() && n < info.TeamInfos.size(); ++n)
        if (auto* team = TeamInfos[n].Get())
            team->Set(static_cast<int32_t>(n + 1), info.TeamInfos[n]);
}
