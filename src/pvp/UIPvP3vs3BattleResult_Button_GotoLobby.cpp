/*
 * Leaves the result by requesting the lobby scene on a click.
 */
#include "pvp/UIPvP3vs3BattleResult_Button_GotoLobby.h"

#include "core/SceneName.h"

using ID = MessageID;

void UIPvP3vs3BattleResult_Button_GotoLobby::OnClickImpl()
{
    SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::LobbyScene));
}
