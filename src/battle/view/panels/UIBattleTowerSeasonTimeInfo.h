/*
 * Supplies only what differs for the tower: its constructor arguments and the reading of its date
 * record.
 */
#pragma once
// The tower's season-end warning.

#include <cstdint>
#include <optional>

#include "battle/view/panels/UIBattleSeasonTimeInfo.h"

class UIBattleTowerSeasonTimeInfo : public UIBattleStageSeasonTimeInfo
{
public:
    UIBattleTowerSeasonTimeInfo();

protected:
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};
