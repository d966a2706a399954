/*
 * Declares a warning that inherits its behaviour and adds only its settings and the reading of the
 * reply.
 */
#pragma once
// The guild raid's season-end warning.

#include <cstdint>
#include <optional>

#include "battle/view/panels/UIBattleSeasonTimeInfo.h"

class UIBattleGuildRaidTimeInfo : public UIBattleStageSeasonTimeInfo
{
public:
    UIBattleGuildRaidTimeInfo();

protected:
    std::optional<int32_t> ResponseMinutes(const engine::Payload& data) const override;
};
