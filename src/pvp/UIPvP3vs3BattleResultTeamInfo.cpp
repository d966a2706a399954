/*
 * Redraws the won and lost marks when the match result is announced. The message is only the
 * trigger: the outcomes are read from the UI state store, so the round results must be stored
 * before it is sent.
 */
#include "pvp/UIPvP3vs3BattleResultTeamInfo.h"

#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvP3vs3BattleResultParts.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using pvp3_result_parts::RoundResultKeys;
using pvp3_result_parts::RoundWon;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP3vs3BattleResultTeamInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
}

void UIPvP3vs3BattleResultTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_PvPBattle_GameResult_Info)
        return;
    // Every round starts out as lost and the loop below flips the won ones. Stored results of
    // true, false and nothing end as won, lost, lost.
    for (size_t i = 0; i < Wins.size(); ++i)
    {
        kit::Show(Wins[i], false);
        if (i < Loses.size())
            kit::Show(Loses[i], true);
    }
    for (size_t n = 0; n < std::size(RoundResultKeys); ++n)
        if (RoundWon(n))
        {
            // The lists are filled from outside and may be shorter than the number of round keys,
            // hence a bound check for each.
            if (n < Wins.size())
                kit::Show(Wins[n], true);
            if (n < Loses.size())
                kit::Show(Loses[n], false);
        }
}
