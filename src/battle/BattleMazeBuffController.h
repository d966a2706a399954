#pragma once
// The maze buffs of a maze battle.

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"

class Data_Maze;
class Table_Maze_random_buff;

/// Applies every buff the maze run has won when the team first comes into view, and records a
/// newly chosen buff in the run (the condition controllers apply the choice themselves).
class BattleMazeBuffController : public MessageListener
{
public:
    /// The first buff row of the group, in table order; null when none.
    static std::shared_ptr<const Table_Maze_random_buff> GetMazeBuffTable(int32_t group);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Maze> _mazeData;
};
