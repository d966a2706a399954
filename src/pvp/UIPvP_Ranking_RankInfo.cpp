/*
 * Shows the player's own rank, user card and guild on the ranking screen. The arena record comes
 * with the message that opens a ranking, the player's name, guild and level with the user data.
 * Both paths end in Redraw, which draws what is there, so either may come first; the window stays
 * hidden until both have arrived.
 */
#include "pvp/UIPvP_Ranking_RankInfo.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/UIPvPRankingParts.h"
#include "pvp/UIPvPUserInfo.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp_ranking_parts::ShowRank;

namespace
{

// A missing team counts as power 0, so callers need no null check.
int32_t TeamPower(const std::shared_ptr<Data_Team_Valkyrie>& team)
{
    return team ? team->Power() : 0;
}

} // namespace

void UIPvP_Ranking_RankInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    // No rank is known yet, so no medal back may show; ShowRank is given these objects once there
    // is a rank.
    for (const auto& back : RankBacks)
        kit::Show(back, false);
    kit::Show(Window, false);
}

void UIPvP_Ranking_RankInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP_RankingWindow_Set);
    AddListener(MessageID::Event_PvP3vs3_RankingWindow_Set);
}

void UIPvP_Ranking_RankInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP_RankingWindow_Set)
    {
        // A payload of another type is ignored, and the record stored before stays.
        if (auto pvp = data.As<Data_PvP>())
        {
            _pvp = pvp;
            Redraw();
        }
    }
    else if (msgID == MessageID::Event_PvP3vs3_RankingWindow_Set)
    {
        if (auto pvp = data.As<Data_PvP3vs3>())
        {
            _pvp3vs3 = pvp;
            Redraw();
        }
    }
}

void UIPvP_Ranking_RankInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Redraw();
}

void UIPvP_Ranking_RankInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Redraw();
}

void UIPvP_Ranking_RankInfo::Redraw()
{
    // An arena record that comes first is only stored; SetUserData calls here again and draws it.
    if (!_userData)
        return;
    UIPvPUserInfo* card = PvPUserInfo.Get();
    if (_pvp)
    {
        kit::Show(Window, true);
        ShowRank(RankBacks, Ranking, _pvp->Rank);
        if (card)
            card->Set(_userData->UserName(), _userData->GuildName(), _userData->Level(), TeamPower(_pvp->AttackTeam),
                      _pvp->Grade, _pvp->Rating);
        // The best rank is shown for the 3v3 arena only.
        if (BestRanking)
            BestRanking->GameObject().SetActive(false);
    }
    if (_pvp3vs3)
    {
        kit::Show(Window, true);
        ShowRank(RankBacks, Ranking, _pvp3vs3->Rank);
        // The card takes three powers even when fewer teams exist: with two teams, index 2 fails
        // the size check and gives 0.
        const auto power = [this](size_t k) {
            return k < _pvp3vs3->AttackTeams.size() ? TeamPower(_pvp3vs3->AttackTeams[k]) : 0;
        };
        if (card)
            card->Set(_userData->UserName(), _userData->GuildName(), _userData->Level(), power(0), power(1), power(2),
                      _pvp3vs3->Grade, _pvp3vs3->Rating);
        if (BestRanking)
        {
            BestRanking->GameObject().SetActive(true);
            BestRanking->SetText(TextManager::Instance().GetText("ui_best_rank") + " : " +
                                 std::to_string(_pvp3vs3->BestRank));
        }
    }
    // Guild depends on the user data alone, so it is set even before an arena record arrives. An
    // empty name gets the text for players without a guild.
    const std::string& guild = _userData->GuildName();
    kit::SetText(Guild, guild.empty() ? TextManager::Instance().GetText("ui_guild_no_affiliation") : guild);
}
