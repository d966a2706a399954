#pragma once

#include <memory>

#include "battle/view/panels/UIBattleModeButton.h"

class Data_Maze;

/// Opens the list of the maze buffs the run has won.
class UIBattleMaze_Button_BuffInfo : public UIBattleModeButton
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;

    std::shared_ptr<Data_Maze> _mazeData;
};
