#pragma once
// The staging of the scripted tutorial battles: the walk-ins, the camera's follow and pan,
// and the result check that turns the decided battle into a tutorial step or the win.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumName.h"
#include "battle/BattleTutorial.h"
#include "core/MessageListener.h"
#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

class Table_Tutorial;

#define GC_LIST_BattleTutorialDirectionController_PlayState(X) \
    X(Play, 0) \
    X(Success, 1) \
    X(Failure, 2) \
    X(End, 3)

namespace engine
{
class GameObject;
}

/// Walks the heroine team toward the monsters at the start of each wave (8 units a game
/// second) while the camera root follows it, shows the start text and the leader-skill
/// display as the team passes fixed points, pans the camera to the monsters and back on the
/// tutorial's request, and checks the result after team actions, turns and the finishing
/// blow. The first battle (`tutorial_id` 1) places its monsters once at 18.4 and walks only
/// its first wave; the other two walk every wave 22.4 units further.
///
/// A decided battle acts only under the steps that wait for it: "stage2_attack2" advances the
/// tutorial, "stage3_attack2" ends the battle with the win one game second later. Under any
/// other step the state stays decided, so a later check under one of those steps acts.
class BattleTutorialDirectionController : public MessageListener
{
public:
    GC_NESTED_ENUM(PlayState, GC_LIST_BattleTutorialDirectionController_PlayState);

    static constexpr float EventCameraMoveDuration = 1.0f;
    static constexpr float EventCameraMoveEndDelay = 1.0f;
    static constexpr float EndDirectionDuration = 1.0f;
    static constexpr float NoticeDuration = 1.0f;
    static constexpr float LerpValue = 6.0f;
    static constexpr float WalkSecondsPerUnit = 0.125f; // 8 units a game second

    // Scene references, set when the scene is built.
    engine::Ref<engine::GameObject> ValkyrieTeam;
    engine::Ref<engine::GameObject> MonsterTeam;
    engine::Ref<engine::GameObject> CameraRoot;
    engine::Ref<engine::GameObject> CameraTarget;
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::GameObject> StartText;
    Type_Stage StageType = Type_Stage::Story;

    PlayState State() const { return _playState; }
    engine::Vector3 MovePos() const { return _movePos; }
    bool Moving() const { return _move; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    /// The current step's `tutorial_id`; 0 without a step.
    int32_t TutorialID() const;
    const std::string* StartKey() const;
    void OnReady();
    void OnPhaseNumber(int32_t phase);
    void WalkFirstBattle();
    void WalkWave(int32_t phase);
    /// Walks the heroine team to `_movePos.x`; `step` runs on every step of the walk.
    void Walk(void (BattleTutorialDirectionController::*step)());
    void FollowFirstBattle();
    void FollowWave();
    void MoveCamera();
    void CheckResult();

    std::shared_ptr<const Table_Tutorial> _currentTutorial;
    BattleTutorialAdvance _advance; // stage2_attack2 moves on once, however many checks follow
    PlayState _playState = PlayState::Play;
    bool _startDirection = false;
    bool _startTextDirection = false;
    engine::Vector3 _cameraMovePos;
    engine::Vector3 _movePos;
    bool _finishActionBegin = false;
    bool _finishActionEnd = false;
    float _showFxPosX = 0.0f;
    float _firstFxDuraiton = 1.8f;
    bool _lastPhase = false;
    bool _move = false;
    float _cameraRootFirstPosX = 0.0f;
    engine::tween::Tween _walk;
    engine::tween::Tween _pan;
};
