/*
 * Shows the versus mark and the play time of the arena battle. It does no timing of its own: the
 * encounter writes a zero clock, and each later text comes from the seconds in a message.
 */
#include "pvp/UIPvPBattleTeamHpInfo.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

using ID = MessageID;

// 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, so "01:15". Two digits are a minimum, so 6000
// seconds read "100:00".
std::string UIPvPBattleTeamHpInfo::ClockText(int32_t seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UIPvPBattleTeamHpInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::GameObject* vs = VS.Get())
        vs->SetActive(false);
    if (engine::ui::Text* time = Time.Get())
        time->SetText(std::string());
}

void UIPvPBattleTeamHpInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_Battle_Encounter);
    AddListener(ID::Event_PvPBattle_UpdatePlayTime);
}

void UIPvPBattleTeamHpInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_Encounter:
        if (engine::GameObject* vs = VS.Get())
            vs->SetActive(true);
        if (engine::ui::Text* time = Time.Get())
            time->SetText(ClockText(0));
        break;
    case ID::Event_PvPBattle_UpdatePlayTime:
        // A payload without a whole number shows as zero seconds.
        if (engine::ui::Text* time = Time.Get())
            time->SetText(ClockText(data.ValueOr<int32_t>(0)));
        break;
    default: break;
    }
}
