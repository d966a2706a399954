#pragma once

#include <cstdint>
#include <optional>

#include "battle/view/panels/UIBattleSeasonTimeInfo.h"

/// The maze's warning: hidden when created, it asks nothing and takes the answers to other
/// screens' requests and the checker's minutes.
class UIBattleMazeSeasonTimeInfo : public UIBattleSeasonTimeInfo
{
public:
    UIBattleMazeSeasonTimeInfo();

protected:
    void AwakeImpl() override;
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};
