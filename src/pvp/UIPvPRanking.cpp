#include "pvp/UIPvPRanking.h"

#include <algorithm>

#include <fmt/format.h>

#include "records/Msg_BattleResultInfo.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/GroupArenaRankerInfo.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingsGroupArena.h"
#include "pvp/PvPTeamRows.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvPOpponents.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

namespace
{

using Info = UIPvP_Ranking_ListItem::Info;

/// Members of a team whose member list is missing.
constexpr size_t BlankTeamSize = 4;

template <class P> const std::vector<Network::GroupArenaRankerInfo>* RankersOf(const engine::Payload& data,
                                                                              bool group)
{
    const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return nullptr;
    if constexpr (std::is_same_v<P, Network::Packet_RankingArena>)
        return group ? nullptr : &packet->ResponseData()->pvp_rankers;
    else
        return group ? &packet->ResponseData()->group_pvp_rankers : nullptr;
}

/// The medal back of ranks 1 to 3, else the plain back with the rank written on `number`.
void ShowRank(const std::vector<engine::Ref<engine::GameObject>>& backs, const engine::Ref<engine::ui::Text>& number,
              int32_t rank)
{
    const size_t shown = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank - 1) : 3;
    for (size_t i = 0; i < backs.size(); ++i)
        kit::Show(backs[i], i == shown);
    if (shown == 3)
        kit::SetText(number, GameUtil::ToNumberText(rank));
}

int32_t TeamPower(const std::shared_ptr<Data_Team_Valkyrie>& team)
{
    return team ? team->Power() : 0;
}

} // namespace

// The list ------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<Info>> UIPvP_Ranking_List::Rows(const std::vector<Network::GroupArenaRankerInfo>& rankers,
                                                            bool group)
{
    std::vector<std::shared_ptr<Info>> rows;
    for (size_t position = 0; position < rankers.size(); ++position)
    {
        const auto& ranker = rankers[position];
        auto row = std::make_shared<Info>();
        row->Rank = ranker.rank;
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
            if (!team.Has(&Network::PublicTeamInfo::heroes))
            {
                LogManager::LogError(fmt::format("PvP_Rankers:{}/{}/{}", ranker.name, position, ranker.rank));
                record.CharacterInfos.resize(BlankTeamSize);
            }
            for (const auto& hero : team.heroes)
                record.CharacterInfos.push_back(pvp_rows::MemberOf(hero, team.leader_hero_id));
            row->TeamInfos.push_back(std::move(record));
            if (!group)
                break;
        }
        rows.push_back(std::move(row));
    }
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
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_RankingArena>())));
        break;
    case MessageID::Event_PvP3vs3_RankingWindow_Set:
        SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                       std::make_shared<Network::Packet_RankingsGroupArena>())));
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        UpdateInfos();
        break;
    case MessageID::Response_Net_Packet: {
        const auto* single = RankersOf<Network::Packet_RankingArena>(data, false);
        const auto* group = single ? nullptr : RankersOf<Network::Packet_RankingsGroupArena>(data, true);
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

// A row ---------------------------------------------------------------------------------------------

void UIPvP_Ranking_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<Info>();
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
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_PvP3vs3_RankingEnemyInfo, engine::Payload(_info)));
}

// The own standing -----------------------------------------------------------------------------------

void UIPvP_Ranking_RankInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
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
        if (BestRanking)
            BestRanking->GameObject().SetActive(false);
    }
    if (_pvp3vs3)
    {
        kit::Show(Window, true);
        ShowRank(RankBacks, Ranking, _pvp3vs3->Rank);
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
    const std::string& guild = _userData->GuildName();
    kit::SetText(Guild, guild.empty() ? TextManager::Instance().GetText("ui_guild_no_affiliation") : guild);
}

void UIPvP_Ranking_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}

// The season reward popup -------------------------------------------------------------------------------

namespace pvp_rows
{

void FillRewards(const std::vector<engine::Ref<UICommonRewardSlot>>& slots,
                 const std::vector<UIPvPInfoTeam::RewardItem>& rewards)
{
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

void UIPvP_Ranking_PopupInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(MessageID::Request_BattlePvP_DateInfo);
}

void UIPvP_Ranking_PopupInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP_Click_SeasonReward);
    AddListener(MessageID::Response_BattlePvP_DateInfo);
    AddListener(MessageID::Event_BattlePvP_UpdateRemainingMin);
}

void UIPvP_Ranking_PopupInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP_Click_SeasonReward:
        if (const auto rewards = data.As<std::vector<UIPvPInfoTeam::RewardItem>>())
            pvp_rows::FillRewards(MyRewards, *rewards);
        break;
    case MessageID::Response_BattlePvP_DateInfo:
        if (auto info = data.As<Msg_BattlePvPDateInfo>())
        {
            DateInfo = info;
            ShowRemainTime();
        }
        break;
    case MessageID::Event_BattlePvP_UpdateRemainingMin:
        ShowRemainTime();
        break;
    default:
        break;
    }
}

void UIPvP_Ranking_PopupInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    ShowGrade();
}

void UIPvP_Ranking_PopupInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    ShowGrade();
}

void UIPvP_Ranking_PopupInfo::ShowGrade()
{
    const auto pvp = _userData ? _userData->PvPData() : nullptr;
    if (!pvp)
        return;
    const auto current = pvp_rules::GradeRow(pvp->Grade);
    if (!current)
        return;
    const auto next = pvp_rules::GradeRow(pvp->Grade + 1);
    pvp_ui::SetIcon(MyRankIcon, current->rank_resource);
    kit::SetText(MyRankText, TextManager::Instance().GetText(current->rank_name));
    const int32_t target = next ? next->need_pp : current->need_pp;
    kit::SetText(MyPoint, std::to_string(pvp->PvPRating) + " / " + std::to_string(target));
    if (UIProgressBarBase* bar = PointBar.Get())
    {
        // At the top grade there is no next threshold: the bar shows full.
        const double span = static_cast<double>(target) - current->need_pp;
        bar->SetValue(span > 0 ? static_cast<float>((pvp->PvPRating - current->need_pp) / span) : 1.0f);
    }
}

void UIPvP_Ranking_PopupInfo::ShowRemainTime()
{
    // A minute tick before the first date record has nothing to count down to.
    if (DateInfo)
        kit::SetText(RemainTime, pvp_ui::SeasonUntil(DateInfo->SeasonEndDate));
}

// The ladder ---------------------------------------------------------------------------------------------

void UIPvP_Ranking_PopupInfo_List::Start()
{
    UIListVertical::Start();
    const auto table = Table_Manager::Instance().GetDataList<Table_Pvp_reward>();
    std::vector<std::shared_ptr<const Table_Pvp_reward>> rows(table.begin(), table.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->index > b->index; });
    DataList list;
    for (const auto& row : rows)
        list.emplace_back(row);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}

void UIPvP_Ranking_PopupInfo_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    RewardData = _data.As<Table_Pvp_reward>();
    if (!RewardData)
        return;
    TextManager& texts = TextManager::Instance();
    pvp_ui::SetIcon(RankIcon, RewardData->rank_resource);
    kit::SetText(GradeText, texts.GetText(RewardData->rank_name));
    std::string format = texts.GetText("arena_1vs1_ui_grade_expl");
    if (!RewardData->rank_expl.empty())
        format += "\n" + texts.GetText(RewardData->rank_expl);
    std::string text = format;
    try
    {
        text = fmt::format(fmt::runtime(format), RewardData->need_pp);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(Explain, text);
    pvp_rows::FillRewards(RewardSlots, pvp_rules::Rewards(*RewardData));
}
