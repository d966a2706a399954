#pragma once
// The part of the player model that the game rules read.

#include <cstdint>
#include <memory>

class Data_Stage;

/// What `GameUtil_Rules` reads of the account: its level, its daily and ticket counters and
/// its stage models. `Data_User` implements it, so that the rules need not include the player
/// model, which calls them.
class RulesAccount
{
public:
    virtual int32_t Level() const = 0;
    virtual int32_t AstronTicket() const = 0;
    virtual int32_t DailyPlayEventStage() const = 0;
    /// The stage model of a stage id; none when missing.
    virtual std::shared_ptr<Data_Stage> GetStageData(int32_t id) const = 0;
    /// The first tower floor with that stage id; none when missing.
    virtual std::shared_ptr<Data_Stage> GetTowerStageData(int32_t id) const = 0;

protected:
    ~RulesAccount() = default;
};
