/*
 * A click marks this button as selected and opens the statistics popup; the request that follows
 * is then answered with the parsed record.
 */
#include "pvp/UIPvP_History_Button_Detail.h"

#include "pvp/UIPvPHistoryParts.h"
#include "records/Msg_BattleStaistics.h"
#include "stage/UIBattleStistics.h"

using pvp_history_parts::OpenStatistics;

void UIPvP_History_Button_Detail::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Request_BattleStaistics_Info);
}

void UIPvP_History_Button_Detail::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Several buttons may hear the same request, so only the one that was clicked answers.
    if (msgID != MessageID::Request_BattleStaistics_Info || !_selected || _resultStaistics.empty())
        return;
    if (auto record = Msg_BattleStaistics::FromJsonText(_resultStaistics))
        SendMessage(MessageID::Response_BattleStaistics_Info, engine::Payload(record));
    // One click serves one request, even if the text could not be parsed.
    _selected = false;
}

void UIPvP_History_Button_Detail::OnClickImpl()
{
    // Set before the popup opens, so a request sent during the opening is answered.
    _selected = true;
    OpenStatistics(*this);
}
