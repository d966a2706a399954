#pragma once
// The staging of an arena battle: both teams' opening move and the result event.

#include "core/EnumName.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
}

// clang-format off
#define GC_LIST_BattlePvPDirectionController_PlayState(X) \
    X(Play, 0) \
    X(Success, 1) \
    X(Failure, 2) \
    X(End, 3)
// clang-format on

/// Moves both teams from where they stand to x 0 (0.125 game seconds a unit, after 0.1 s);
/// the heroines' arrival asks for the first turn banner. Decides the battle on the first side
/// wiped out and sends its result event one game second after the later of the decision and
/// the end of the finish.
class BattlePvPDirectionController : public MessageListener
{
public:
    GC_NESTED_ENUM(PlayState, GC_LIST_BattlePvPDirectionController_PlayState);

    static constexpr float MoveSecondsPerUnit = 0.125f;
    static constexpr float MoveDelay = 0.1f;   // game seconds
    static constexpr float ResultDelay = 1.0f; // game seconds

    // Scene references, set when the scene is built.
    engine::Ref<engine::GameObject> AllyTeam;
    engine::Ref<engine::GameObject> EnemyTeam;

    PlayState State() const { return _playState; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void OpeningMove();
    void CheckResult();

    bool _finishActionBegin = false;
    bool _finishActionEnd = false;
    PlayState _playState = PlayState::Play;
    engine::tween::Tween _allyMove;
    engine::tween::Tween _enemyMove;
};
