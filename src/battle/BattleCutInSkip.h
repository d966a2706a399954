#pragma once
// The seam through which the skill graphs ask the cut-in skip option.

#include <cstdint>

/// The player's option for skill cut-in videos, as the graph operations see it. The
/// presentation's `CelAniSkipManager` implements it and installs itself as the current one;
/// without one no cut-in is skipped and nothing is recorded.
class BattleCutInSkip
{
public:
    virtual ~BattleCutInSkip() = default;

    /// Whether the heroine's cut-in is to be left out.
    virtual bool IsSkip(int32_t valkyrieID) = 0;
    /// Records that the heroine's cut-in has been seen.
    virtual void CheckSkip(int32_t valkyrieID) = 0;

    /// The installed option, or null.
    static BattleCutInSkip* Current() { return CurrentSlot(); }
    static void SetCurrent(BattleCutInSkip* skip) { CurrentSlot() = skip; }

private:
    static BattleCutInSkip*& CurrentSlot()
    {
        static BattleCutInSkip* current = nullptr;
        return current;
    }
};
