/*
 * Keeps the maze model from the ready message and hands it to the buff popup when the available
 * button is clicked.
 */
#include "battle/view/panels/UIBattleMaze_Button_BuffInfo.h"

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "core/WindowUIName.h"
#include "records/Msg_BattleStageReady.h"

using ID = MessageID;

void UIBattleMaze_Button_BuffInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Maze_Ready);
}

void UIBattleMaze_Button_BuffInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    // Another payload type leaves the stored model as it is, whereas a ready message without a
    // model clears it.
    if (msgID == ID::Call_Battle_Maze_Ready)
        if (const auto ready = data.As<Msg_BattleMazeReady>())
            _mazeData = ready->MazeData;
}

void UIBattleMaze_Button_BuffInfo::OnAvailableClick()
{
    PushWithMaze(*this, WindowUIName::Maze_Buff, _mazeData);
}
