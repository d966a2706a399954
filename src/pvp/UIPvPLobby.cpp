/*
 * Holds the arena rules that the screens share: looking up a grade row and its rewards, closing
 * the season with a dialog, and judging whether a sweep reply brought a result that can be shown.
 * The functions keep no state of their own; they work from the grade table, the game texts or the
 * model passed in.
 */
#include "pvp/UIPvPLobby.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "core/Type_Navigation.h"
#include "game/TextManager.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaUser.h"
#include "pvp/UIPvPInfoTeam.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"

namespace pvp_rules
{

std::shared_ptr<const Table_Pvp_reward> GradeRow(int32_t index)
{
    // The scan runs in table order, so the first of several rows with the same index wins; null
    // rows are skipped.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_reward>())
        if (row && row->index == index)
            return row;
    return nullptr;
}

std::vector<UIPvPInfoTeam::RewardItem> Rewards(const Table_Pvp_reward& row)
{
    const UIPvPInfoTeam::RewardItem entries[] = {
        {row.reward_type_1, row.reward_id_1, row.reward_count_1}, {row.reward_type_2, row.reward_id_2, row.reward_count_2},
        {row.reward_type_3, row.reward_id_3, row.reward_count_3}, {row.reward_type_4, row.reward_id_4, row.reward_count_4},
        {row.reward_type_5, row.reward_id_5, row.reward_count_5}, {row.reward_type_6, row.reward_id_6, row.reward_count_6}};
    std::vector<UIPvPInfoTeam::RewardItem> out;
    // Dropping type 0 closes the gaps: with only rewards 1 and 3 set, the result has two entries,
    // and a position in it no longer equals the column number.
    for (const auto& entry : entries)
        if (entry.Type != 0)
            out.push_back(entry);
    return out;
}

void ShowSeasonEnd(MessageListener& sender)
{
    // The back key is locked before the dialog opens and unlocked only in its callback, after the
    // move to the lobby is sent. Without that unlock it would stay locked.
    sender.SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceLock);
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("arena_1vs1_ui_season_end_expl");
    popup->YesText = texts.GetText("ui_ok");
    popup->CallBack = [](bool, int32_t) {
        MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Lobby);
        MessageManager::SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceUnlock);
    };
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
}

bool SweepCarriesResult(const Network::Packet_Base& reply, const Data_PvP* arena)
{
    // A reply of another type gives null here and ends in false below.
    const auto* sweep = dynamic_cast<const Network::Packet_ArenaBattleQuick*>(&reply);
    const auto response = sweep ? sweep->ResponseData() : nullptr;
    using Reply = Network::Packet_ArenaBattleQuick::Encrypted;
    if (!response || !response->Has(&Reply::pvp_user) || !arena)
        return false;
    const auto anyHeroine = [](const auto& heroines) {
        return std::any_of(heroines.begin(), heroines.end(), [](const auto& heroine) { return heroine != nullptr; });
    };
    // The team that won is the player's own: one that names heroines, none of them hers, is
    // not hers.
    if (arena->AttackTeam && arena->AttackTeam->EnableValkyrieCount() > 0 &&
        !anyHeroine(arena->AttackTeam->Valkyries()))
        return false;
    // An opponent is shown and fought by its heroines; one whose heroines are all unknown here
    // is not an opponent this client can show.
    return std::all_of(arena->Enemies.begin(), arena->Enemies.end(), [&](const auto& enemy) {
        // One null enemy, one without a main team or one with only null heroines fails the whole
        // check. An empty opponent list passes, because all_of is true for no elements.
        const auto team = enemy ? enemy->MainTeam() : nullptr;
        return team && anyHeroine(team->Valkyries);
    });
}

} // namespace pvp_rules
