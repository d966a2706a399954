#pragma once
// The turn driver of arena battles.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"
#include "core/Type_Condition.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCharacterController;

/// Counts the team turns of both sides and releases the next deal after each closed team turn.
/// From team turn 20 on (20, 25, 30, …) the arena's damage over time comes first: the notice is
/// asked for, and on its end every living unit of both sides gets the "pvpdot" condition of
/// that turn before the cards are issued. Once the battle reaches its finish, closed team
/// turns issue nothing.
class BattlePvPController : public MessageListener
{
public:
    static constexpr int32_t DotFirstTurn = 20;
    static constexpr int32_t DotTurnStep = 5;
    static constexpr int32_t DotValue = 1000;
    /// The condition of the arena's fatigue.
    static constexpr Type_Condition FatigueCondition = Type_Condition::pvp_dot;
    static constexpr float CardIssueDelay = 1.0f; // game seconds

    BattleCharacterController* CharacterController = nullptr; // the scene's registry, lives as long as the scene

    /// Whether the damage over time comes after team turn `turn`.
    static bool IsDotTurn(int32_t turn);
    /// The condition name of the damage over time after team turn `turn`.
    static std::string DotName(int32_t turn) { return "pvpdot" + std::to_string(turn); }

    int32_t Turn() const { return _turn; }
    bool Finished() const { return _pvpFinish; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    static engine::Routine PhaseNumberLater(engine::Ref<BattlePvPController> self);
    void ApplyDot();
    void IssueCards();

    int32_t _turn = 0;
    int32_t _trunEndedGroupID = 0;
    bool _pvpFinish = false;
};
