#pragma once
// The maze battle's loading screen.

#include "battle/view/hud/UIBattleStageLoading.h"
#include <optional>

#include "game/Audio.h"

/// The maze battle's loading screen: the stage loader's sequence with Call_Battle_Maze_Ready
/// and always the tower base music.
class UIBattleMazeLoading : public UIBattleStageLoading
{
protected:
    void SendReady(const engine::Payload& data) override;
    std::optional<Audio> Music(const engine::Payload& data) const override;
};
