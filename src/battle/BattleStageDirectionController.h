#pragma once
// The staging of a stage battle: the phase scroll, the camera's follow, the start events and
// the result event.

#include <cstdint>

#include "core/MessageListener.h"
#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
}

/// Scrolls the heroine team into each phase (8 units a game second) and lets the camera target
/// follow it until the phase's first team action; posts the start-of-battle events and shows
/// the start banner once, in the first phase; hands the first deal to the card hand when the
/// monsters have entered; and turns the decided battle into its result event one game second
/// after the later of the decision and the end of the finish.
class BattleStageDirectionController : public MessageListener
{
public:
    enum class PlayState
    {
        Play = 0,
        Success = 1,
        Failure = 2,
        End = 3,
    };

    static constexpr float ScrollSecondsPerUnit = 0.125f;
    static constexpr float ResultDelay = 1.0f; // game seconds

    // Scene references, set when the scene is built.
    engine::Ref<engine::GameObject> ValkyrieTeam;
    engine::Ref<engine::GameObject> MonsterTeam;
    engine::Ref<engine::GameObject> CameraTarget;
    engine::Ref<engine::GameObject> StartText;

    Type_Stage StageType = Type_Stage::Story;
    /// What a lost battle sends; the maze asks for its revival potion first.
    MessageID FailureResult = MessageID::Event_Battle_GameResult_Failure;

    /// Moves `cameraRoot` to x `x` when it stands elsewhere, keeping its y and z (the camera's
    /// follow of the heroine team, every frame while the team walks).
    static void FollowX(engine::GameObject& cameraRoot, float x);
    /// Shows `object` (the start banner) and hides it again `seconds` game seconds later.
    static void ShowFor(engine::GameObject& object, float seconds);

    PlayState State() const { return _playState; }
    engine::Vector3 MovePos() const { return _movePos; }
    bool Moving() const { return _move; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;
    /// Once per scene, when the team's run reaches the field: the stage readies and runs the
    /// leader skills and the megaphone before the team's appearance.
    virtual void TeamAppearance();

private:
    void OnPhaseNumber(int32_t phase);
    /// One step of the scroll: the banner, the start events and where the camera goes.
    void Follow(bool withBanner);
    void CheckResult();

    bool _startDirection = false;
    bool _startTextDirection = false;
    engine::Vector3 _cameraMovePos;
    engine::Vector3 _movePos;
    PlayState _playState = PlayState::Play;
    float _showFxPosX = 0.0f;
    float _firstFxDuraiton = 1.8f;
    bool _lastPhase = false;
    bool _finishActionBegin = false;
    bool _finishActionEnd = false;
    bool _move = false;
    engine::tween::Tween _scroll;
};
