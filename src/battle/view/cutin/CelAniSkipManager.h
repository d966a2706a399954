#pragma once
// The player's option for skill cut-in videos and the day's list of heroines already seen.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleCutInSkip.h"
#include "game/Data_Option.h"

/// Holds the cut-in option: `Off` never skips, `On` always skips, `Once` skips a heroine's
/// video once it was seen that day. The seen list lives in the per-user settings
/// (`CellSkip`, compact JSON {"IDs":[…]}) beside the local date it was last checked on
/// (`CellSkipDay`, yyyymmdd), so it survives restarts and starts over on a new date.
class CelAniSkipManager final : public BattleCutInSkip
{
public:
    using Value_Produce = Data_Option::Value_Produce;

    /// Today's seen list.
    struct OnceInfo
    {
        std::vector<int32_t> IDs; // in the order first seen
    };

    /// The one instance of the run, made on first use and installed as the graphs' skip option.
    static CelAniSkipManager& Instance();

    /// Called whenever the options are applied: stores the mode, runs the day check, then
    /// loads the seen list.
    void Set(Value_Produce produce);
    bool IsSkip(int32_t valkyrieID) override;
    void CheckSkip(int32_t valkyrieID) override;
    void SaveOnceCheck();
    void ResetOnceCheck();

    Value_Produce Produce() const { return _produce; }
    const OnceInfo& Once() const { return _onceInfo; }

    /// The whole local date as yyyymmdd, the form `CellSkipDay` holds.
    static int32_t Today();
    /// The seen list of a stored text: empty for an empty text; bad text (not JSON, no
    /// "IDs" array, members that are not integers) is an empty list with one error line.
    static OnceInfo ParseOnceInfo(const std::string& text);
    /// The compact JSON of a list.
    static std::string ToJson(const OnceInfo& info);

private:
    void CheckDay();
    void LoadOnceCheck();

    Value_Produce _produce = Value_Produce::Off;
    OnceInfo _onceInfo;
};
