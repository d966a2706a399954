/*
 * Keeps the run handed over when the maze battle is ready and turns its map of buff group to value
 * into one apply message per group once the team appears. A choice made later is written into that
 * same shared run, so the next appearance includes it. Until the run has arrived, an appearance or
 * a choice has no effect.
 */
#include "battle/BattleMazeBuffController.h"

#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleStageReady.h"
#include "model/Data_Maze.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"

using ID = MessageID;

std::shared_ptr<const Table_Maze_random_buff> BattleMazeBuffController::GetMazeBuffTable(int32_t group)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Maze_random_buff>())
        if (row && row->condition_group == group)
            return row;
    return nullptr;
}

void BattleMazeBuffController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Maze_Ready, ID::Event_Battle_ValkyrieTeamAppearance, ID::Event_Battle_Maze_SelectBuff})
        AddListener(id);
}

void BattleMazeBuffController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>())
            _mazeData = ready->MazeData;
        break;
    case ID::Event_Battle_ValkyrieTeamAppearance:
        if (!_mazeData)
            break;
        for (const auto& [group, value] : _mazeData->Buff)
        {
            auto buff = std::make_shared<Msg_BattleMazeCondition>();
            // A group without a row leaves Table null, and the message is sent all the same.
            buff->Table = GetMazeBuffTable(group);
            // The value comes from the run, not from the row: two wins worth 10 in one group go
            // out as a single 20.
            buff->Value = value;
            SendMessage(ID::Call_Battle_Maze_ApplyBuff, engine::Payload(std::move(buff)));
        }
        break;
    case ID::Event_Battle_Maze_SelectBuff:
        if (const auto row = data.As<Table_Maze_random_buff>(); row && _mazeData)
            _mazeData->AddBuff(*row);
        break;
    default: break;
    }
}
