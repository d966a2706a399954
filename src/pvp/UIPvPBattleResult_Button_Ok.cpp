/*
 * Picks where OK leads from the kind of result message seen last: a sweep pops the screen, a
 * battle loads the lobby scene.
 */
#include "pvp/UIPvPBattleResult_Button_Ok.h"

#include "core/SceneName.h"
#include "model/EventController.h"

using ID = MessageID;

void UIPvPBattleResult_Button_Ok::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
    AddListener(ID::Event_PvPBattle_QuickGameResult_Info);
}

void UIPvPBattleResult_Button_Ok::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // If neither message has come, the type stays NormalGame, so OK still leads to the lobby
    // scene.
    if (msgID == ID::Event_PvPBattle_GameResult_Info)
        _gameType = TypeGame::NormalGame;
    else if (msgID == ID::Event_PvPBattle_QuickGameResult_Info)
        _gameType = TypeGame::QuickGame;
}

void UIPvPBattleResult_Button_Ok::OnFirstClickImpl()
{
    if (_gameType == TypeGame::QuickGame)
        SendMessage(ID::Call_UI_Pop);
    else
        SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::LobbyScene));
}
