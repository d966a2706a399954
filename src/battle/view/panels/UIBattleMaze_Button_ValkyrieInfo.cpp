/*
 * Counts the heroines of a maze battle and shows survivors out of starters. The ready message
 * supplies the model and adds its filled team places to the total, each ally death message raises
 * the dead count, and a click opens the survivor popup with the same model.
 */
#include "battle/view/panels/UIBattleMaze_Button_ValkyrieInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "records/Msg_BattleStageReady.h"

using ID = MessageID;

void UIBattleMaze_Button_ValkyrieInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Maze_Ready);
    AddListener(ID::Event_Battle_DeadAlly);
}

void UIBattleMaze_Button_ValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_Battle_Maze_Ready)
    {
        const auto ready = data.As<Msg_BattleMazeReady>();
        // Without a model, neither the counts nor the stored model change.
        if (!ready || !ready->MazeData)
            return;
        _mazeData = ready->MazeData;
        // Ids of 0 or below are empty places: {11, 0, 12, 13} adds 3.
        _playCount += static_cast<int32_t>(std::count_if(_mazeData->TeamValkyrieIDs.begin(),
                                                         _mazeData->TeamValkyrieIDs.end(),
                                                         [](int32_t id) { return id > 0; }));
        UpdateCount();
    }
    else if (msgID == ID::Event_Battle_DeadAlly)
    {
        ++_deadCount;
        UpdateCount();
    }
}

void UIBattleMaze_Button_ValkyrieInfo::UpdateCount()
{
    // With 4 counted and 1 dead this reads 3/4.
    if (Count)
        Count->SetText(fmt::format("{}/{}", _playCount - _deadCount, _playCount));
}

void UIBattleMaze_Button_ValkyrieInfo::OnAvailableClick()
{
    PushWithMaze(*this, "UIBattleMazeSurvivalTavrin", _mazeData);
}
