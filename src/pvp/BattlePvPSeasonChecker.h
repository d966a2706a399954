#pragma once
// The arena's season clock.

#include <cstdint>

#include "modes/SeasonChecker.h"

/// The arena's season clock (the shared clock's tick, requests and dialog) over the player
/// model's arena season, which the model recomputes from its table. Without the model the date
/// request gets no answer, the minutes are -1 and no maintenance is reported. The arena lobby
/// screen and the arena battle scene hold one.
class BattlePvPSeasonChecker : public SeasonChecker
{
public:
    BattlePvPSeasonChecker();

    bool IsMaintenance() const override;
    /// Whole minutes to the season's end, rounded up (90.5 gives 91, -1.5 gives -1).
    int32_t GetSeasonReminingMinute() const override;
    int32_t GetNewSeasonReminingMinute() const override;
    void UpdateSeasonDate() override;

protected:
    engine::Payload DateAnswer() const override;
};
