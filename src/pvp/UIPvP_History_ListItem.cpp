/*
 * Turns a history entry into a row record, draws it, and opens the fight's statistics on a click.
 * FromHistory copies what the row needs, UpdateInfo keeps that record for the click, and
 * OnClickImpl parses the statistics text only then. A record with one team is read as a single
 * fight; any other count is read as a list of rounds, which travels to the popup through the UI
 * state store.
 */
#include "pvp/UIPvP_History_ListItem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "model/UIStateInfoManager.h"
#include "net/PVPEnemyInfo.h"
#include "net/PVPHistoryInfo.h"
#include "net/RecordJson.h"
#include "pvp/UIPvPHistoryParts.h"
#include "pvp/UIPvPLobbyParts.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

using pvp_history_parts::OpenStatistics;
using pvp_lobby_parts::AfterPush;

namespace
{

using Key = UIStateInfoManager::Key;

/// The rounds of a 3v3 match.
constexpr size_t MaxRounds = 3;

constexpr const char* RoundsWhat = "GroupArenaHistory.custom";

// The index refers to a round in the stored list, so both keys are removed together.
void ForgetRounds()
{
    auto& store = UIStateInfoManager::Instance();
    store.Remove(Key::PvP3vs3_Staistics);
    store.Remove(Key::PvP3vs3_Staistics_Index);
}

} // namespace

std::shared_ptr<UIPvP_History_ListItem::Info> UIPvP_History_ListItem::FromHistory(const Network::PVPHistoryInfo& history,
                                                                                   bool group)
{
    auto info = std::make_shared<Info>();
    info->Win = history.win;
    info->ResultStaistics = history.custom;
    const Network::PVPEnemyInfo* enemy = history.enemy.get();
    // Without an opponent the row still carries the outcome and the statistics text; its profile
    // and team list stay empty.
    if (enemy == nullptr)
        return info;
    // An unknown hero id leaves both image key and skin at their defaults, so a skin is never set
    // without its image.
    if (const auto row = Table_Manager::Instance().GetData<Table_Character>(enemy->profile_hero_id))
    {
        info->UserResourceKey = row->image_key;
        info->UserSkin = enemy->profile_hero_skin_id;
    }
    info->UserName = enemy->name;
    info->UserLevel = enemy->level;
    info->UserGrade = enemy->grade;
    info->UserRating = enemy->rating;
    for (const auto& team : enemy->battle_teams)
    {
        Info::TeamInfo record = pvp_rows::TeamOf(team);
        // An unknown formation is only logged; the team is still added to the row.
        if (!Table_Manager::Instance().GetData<Table_Formation_Info>(team.formation_id))
            LogManager::LogError(fmt::format("{} / history.enemy.formation_id:{}", history.user_id, team.formation_id));
        for (const auto& hero : team.battle_heroes)
            record.CharacterInfos.push_back(pvp_rows::MemberOf(hero, team.leader_hero_id));
        info->TeamInfos.push_back(std::move(record));
        // Leaving after the first team keeps the count at one for a single match, and OnClickImpl
        // relies on that count to choose how the text is read.
        if (!group)
            break;
    }
    return info;
}

std::vector<std::shared_ptr<Msg_BattleStaistics>> UIPvP_History_ListItem::ReadRounds(const std::string& text)
{
    std::vector<std::shared_ptr<Msg_BattleStaistics>> rounds;
    const std::optional<nlohmann::json> json = Network::record_json::ParseText(text, RoundsWhat);
    // Text that does not parse gives an empty result, which the caller takes as nothing to open.
    if (!json)
        return rounds;
    // One, two or three rounds pass; an empty array or one with four is refused as a whole.
    if (!json->is_array() || json->empty() || json->size() > MaxRounds)
    {
        LogManager::LogError(fmt::format("[JSON] {}: not an array of 1 to {} round records", RoundsWhat, MaxRounds));
        return rounds;
    }
    // Each element is turned back into text for the record reader. The replace handler matters
    // because the default one throws on invalid UTF-8.
    for (const nlohmann::json& element : *json)
    {
        if (!element.is_object())
        {
            LogManager::LogError(fmt::format("[JSON] {}: a round that is not a record", RoundsWhat));
            return {};
        }
        // Each round goes through the record reader with its bounds; it logs its own line.
        auto round = Msg_BattleStaistics::FromJsonText(element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // One unreadable round discards the rounds already read: if the third of three fails, the
        // result is empty, not two rounds.
        if (!round)
            return {};
        rounds.push_back(std::move(round));
    }
    return rounds;
}

void UIPvP_History_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    // The record is kept because a click needs it later; a payload of another kind leaves it null,
    // and the click then does nothing.
    _info = _data.As<Info>();
    if (!_info)
        return;
    kit::Show(Win, _info->Win);
    kit::Show(Lose, !_info->Win);
    const pvp_rows::RowParts parts{UserImage, PvPvUserInfo, CommonTeamInfo, PvP1vs1, PvP3vs3, PvP3vs3InfoSlots};
    const pvp_rows::Profile profile{_info->UserResourceKey, _info->UserName, _info->GuildName, _info->UserLevel,
                                    _info->UserGrade, _info->UserRating, _info->UserSkin};
    pvp_rows::Draw(parts, profile, _info->TeamInfos, _shownPortrait);
}

void UIPvP_History_ListItem::OnClickImpl()
{
    if (!_info)
        return;
    // A single fight's text is one record, sent directly to the popup. It is parsed before the
    // popup opens, so unreadable text opens nothing.
    if (_info->TeamInfos.size() == 1)
    {
        auto record = Msg_BattleStaistics::FromJsonText(_info->ResultStaistics);
        if (!record)
            return;
        OpenStatistics(*this);
        AfterPush(*this, MessageID::Event_BattleStaistics_Info, engine::Payload(record));
        return;
    }
    // Rounds from an earlier click are removed first, so they cannot remain in the store if this
    // text turns out to be unreadable.
    ForgetRounds();
    auto rounds = ReadRounds(_info->ResultStaistics);
    if (rounds.empty())
        return;
    // Taken before the list is moved into the store; afterwards rounds can no longer be relied on
    // to hold it.
    const auto first = rounds.front();
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Staistics, engine::Payload(std::make_shared<StaisticsList>(std::move(rounds))));
    OpenStatistics(*this);
    // Index 0 matches the first round, whose record is sent below.
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Staistics_Index, int32_t{0});
    // The popup is told that this is a three-team match before it receives the first record.
    AfterPush(*this, MessageID::Event_BattleStaistics_PvP3vs3);
    AfterPush(*this, MessageID::Event_BattleStaistics_Info, engine::Payload(first));
}

void UIPvP_History_ListItem::OnDestroyImpl()
{
    // The stored rounds are dropped when a row is destroyed, before the base class cleans up.
    ForgetRounds();
    UIListItemBase::OnDestroyImpl();
}
