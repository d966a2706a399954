#pragma once

#include "modes/ModeSeasonChecker.h"

/// The tower's clock: seasons end on Thursday 10:00 server time, a 10-minute break follows.
class TowerSeasonChecker : public ModeSeasonChecker
{
public:
    TowerSeasonChecker();

protected:
    engine::Payload DateAnswer() const override;
};
