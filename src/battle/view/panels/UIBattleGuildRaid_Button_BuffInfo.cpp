/*
 * Shows its button only while the latest stage announced is a guild raid, and pushes the buff list
 * popup on an available click.
 */
#include "battle/view/panels/UIBattleGuildRaid_Button_BuffInfo.h"

#include <string>

#include "core/WindowUIName.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "records/Msg_BattleStageReady.h"

using ID = MessageID;

void UIBattleGuildRaid_Button_BuffInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
}

void UIBattleGuildRaid_Button_BuffInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    // A missing record or missing stage data hides the button too. It must still hear this message
    // while inactive, or no later raid could show it again.
    GameObject().SetActive(ready && ready->StageData && ready->StageData->StageType == Type_Stage::GuildRaid);
}

void UIBattleGuildRaid_Button_BuffInfo::OnAvailableClick()
{
    SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string(WindowUIName::GuildRaid_Buff)));
}
