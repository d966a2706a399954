#pragma once
// One heroine production (recruit) slot of the player.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Type_Affiliation.h"
#include "engine/Payload.h"
#include "model/ReminingTimeChecker.h"

/// A recruit slot: whether it is unlocked and what unlocking costs, the faction it produces
/// and the countdown of the running production. It changes only through `Set`, with the
/// server's slot list after every production reply; between replies `LeftSecond` counts
/// down and `IsDone` turns true by itself.
class Data_ValkyrieProduction : public engine::PayloadObject
{
public:
    /// `eta` is the server's seconds until the production is done: above 0 running, 0 done
    /// and waiting to be collected, below 0 an empty slot.
    Data_ValkyrieProduction(int32_t slotIndex, int32_t eta, int32_t duration, bool locked, Type_Affiliation faction);

    void Set(int32_t eta, int32_t duration, bool locked, Type_Affiliation faction);

    /// Seconds until the production is done, elapsed time applied.
    int32_t LeftSecond() const;
    bool IsDone() const;
    /// The faction's localised name and icon; none without a content resource row.
    std::optional<std::string> Name() const;
    std::optional<std::string> Icon_Name() const;

    int32_t SlotIndex() const { return _slotIndex; }
    int32_t Duration() const { return _duration; }
    bool IsLock() const { return _isLock; }
    bool IsEmpty() const { return _isEmpty; }
    int32_t UnlockLevel() const { return _unlockLevel; }
    int32_t UnlockCost() const { return _unlockCost; }
    Type_Affiliation FactionType() const { return _factionType; }

private:
    int32_t _slotIndex = 0;
    int32_t _duration = 0;
    bool _isLock = false;
    bool _isEmpty = true;
    int32_t _unlockLevel = 0;
    int32_t _unlockCost = 0;
    Type_Affiliation _factionType = Type_Affiliation::None;
    std::shared_ptr<ReminingTimeChecker> _remainTime;
};
