/*
 * Shows the running round score during a 3v3 match. A ready message opens the window for a 3v3
 * battle and hides it for any other, then marks the rounds already fought from the stored results;
 * the end of a round hides it again. The round counter and results must therefore be stored before
 * the ready message goes out.
 */
#include "pvp/UIPvP3vs3BattleWinInfo.h"

#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvP3vs3BattleResultParts.h"
#include "records/Msg_BattleStageReady.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using pvp3_result_parts::RoundResultKeys;
using pvp3_result_parts::RoundWon;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP3vs3BattleWinInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void UIPvP3vs3BattleWinInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The round is over: the curtain or the result takes the screen.
    if (msgID == ID::Event_Battle_GameResult_Success || msgID == ID::Event_Battle_GameResult_Failure)
    {
        kit::Show(Window, false);
        return;
    }
    if (msgID != ID::Call_PvPBattle_Ready)
        return;
    const auto ready = data.As<Msg_BattlePvPReady>();
    if (!ready)
        return;
    kit::Show(Window, ready->PvP3vs3);
    if (!ready->PvP3vs3)
        return;
    // Serves as the number of rounds already fought: 0 sets no marks, 1 sets the first pair, 2 or
    // more set both pairs.
    const int32_t round = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Play).ValueOr<int32_t>(0);
    // The marks of the rounds already fought; those to come keep their template state.
    for (size_t n = 0; n < 2 && static_cast<int32_t>(n) < round; ++n)
    {
        // A round without a stored result also reads as not won, so it is the loop's bound on
        // `round` that keeps unfought rounds from counting for the enemy.
        const bool won = RoundWon(n);
        if (n < AllyWins.size())
            kit::Show(AllyWins[n], won);
        if (n < EnemyWins.size())
            kit::Show(EnemyWins[n], !won);
    }
}
