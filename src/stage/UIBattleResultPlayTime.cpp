/*
 * Writes the battle's length into its labels when the net result arrives. Minutes are not wrapped
 * into hours: 125 seconds give 02 and 05, 3725 give 62 and 05. PlayTime is split as whole seconds,
 * and the third label is fixed.
 */
#include "stage/UIBattleResultPlayTime.h"

#include <fmt/format.h>

#include "records/Msg_BattleResultInfo.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

void UIBattleResultPlayTime::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_GameResult_NetInfo);
}

void UIBattleResultPlayTime::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Battle_GameResult_NetInfo)
        return;
    const auto info = data.As<Msg_BattleResultNetInfo>();
    if (!info)
        return;
    kit::SetText(Time_Min, fmt::format("{:02}", info->PlayTime / 60));
    kit::SetText(Time_Second, fmt::format("{:02}", info->PlayTime % 60));
    kit::SetText(Time_MSecond, "0");
}
