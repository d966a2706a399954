#pragma once
// The statistics of a battle and the skill-use counts of a stage battle.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/Msg_BattleStaistics.h"
#include "core/MessageListener.h"

class Data_Character;
class Data_Team_Heroine;
class Data_User;

/// Counts, for every fighter of both sides, the damage it dealt and took, the healing it gave,
/// whom it killed and whether it died; answers with a fresh statistics record or its JSON text
/// on each request (the counters are never reset by a request).
class BattleStatisticsController : public MessageListener
{
public:
    class HpVarianceInfo
    {
    public:
        HpVarianceInfo(std::shared_ptr<Data_Character> target, bool ally) : Target(std::move(target)), Ally(ally) {}

        std::shared_ptr<Data_Character> Target;
        int32_t Hit = 0;
        int32_t Damage = 0;
        int32_t Heal = 0;
        std::vector<std::shared_ptr<Data_Character>> Kills; // each once, in kill order
        bool Dead = false;
        bool Ally = false;
    };

    /// The record of the counts as they are now.
    std::shared_ptr<Msg_BattleStaistics> BuildRecord() const;
    /// How the record names a fighter: id, and grade and skin of a heroine; zeros for none.
    static Msg_BattleStaistics::IDInfo IDInfoOf(const std::shared_ptr<Data_Character>& fighter);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    /// The fighter's entry; a fighter not registered gets one on the opposing side.
    HpVarianceInfo& Info(const std::shared_ptr<Data_Character>& fighter);
    void AddTeam(const Data_Team_Heroine* team, bool ally);
    void OnHp(const engine::Payload& data);
    void OnDeath(const engine::Payload& data);

    // Keyed by model object, in insertion order; a battle has a few dozen fighters at most.
    std::vector<HpVarianceInfo> _infos;
    bool _isWin = false;
    int32_t _battleTime = 0;
    std::string _userName;
    std::string _userGuildName;
    std::string _enemyName;
    std::string _enemyGuildName;
    int32_t _allyPower = 0;
    int32_t _enemyPower = 0;
    std::shared_ptr<Data_User> _userData;
};
