#pragma once
// The script of the tutorial battles: waves on the tutorial's steps, forced targets and cards,
// the boss's casts, the game time's stops and the steps the battle's states advance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTutorial.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCardHand;
class BattleCharacter;
class BattleCharacterController;
class BattleCharacterMonster;
class BattleCharacterTeam;
class Data_Stage;
class Data_Team_Monster;
class Table_Tutorial;

namespace engine
{
class GameObject;
}

/// Drives the three scripted battles in place of a phase driver: it brings in each wave when
/// a step asks for it (or, in the second and third battles, when the previous wave falls),
/// answers the units' turn-end calls at once, turns the steps' start and touch keys into battle
/// actions, and advances the tutorial when the battle reaches the state the step waits for.
/// The battle is told by the step's `tutorial_id`: 1 the first battle, 2 the second, 5 the
/// third. Objects that a step brings in front of the overlay move to the front canvases and
/// come back, with their former parents, when the step lets them go.
class BattleTutorialController : public MessageListener
{
public:
    static constexpr float EndDelay = 0.1f;
    static constexpr float NextPhaseDelay = 0.5f;
    static constexpr float CardIssueDelay = 1.0f;
    static constexpr float ShakeSeconds = 0.5f; // real time
    static constexpr int32_t BossSkillLevel = 6;
    /// The layers the front cameras draw: world objects, screen objects, and the field's own.
    static constexpr int FrontWorldLayer = 28;
    static constexpr int FrontUILayer = 30;
    static constexpr int FieldLayer = 5;

    // Set when the scene is built.
    engine::Ref<BattleCharacterController> CharacterController;
    engine::Ref<BattleCharacterTeam> AllyTeam; // its card hand is the player's
    engine::Ref<engine::GameObject> FrontWorldUICamera;
    engine::Ref<engine::GameObject> FrontUICamera;
    engine::Ref<engine::GameObject> FrontWorldCanvas;
    engine::Ref<engine::GameObject> FrontUICanvas;

    int32_t Phase() const { return _phase; }
    bool LastPhase() const { return _lastPhase; }
    bool MonsterAllDead() const { return _monsterAllDead; }
    /// The objects currently moved in front.
    size_t FrontLayerCount() const { return _frontLayerTransforms.size(); }

    /// Bring in the next wave of each battle.
    void UpdateWave_Stage1();
    void UpdateWave_Stage2();
    void UpdateWave_Stage3();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    static engine::Routine WaveRoutine(engine::Ref<BattleTutorialController> self, int32_t stage);
    static engine::Routine NextPhaseLater(engine::Ref<BattleTutorialController> self);
    /// Steps 2 to 5 of a wave: false when the stage has no such wave.
    bool EnterNextWave(int32_t stage);

    const std::string& StartKey() const;
    /// Moves the tutorial on from the current step, once per step.
    void AdvanceStep();
    void OnStartEvent(const std::string& key);
    void OnTouchEvent(const std::string& key);
    void OnEndedCardIssue(int32_t group);

    BattleCharacter* Ally(size_t index) const;
    BattleCharacter* Monster(size_t index) const;
    BattleCharacterMonster* Boss() const;
    BattleCardHand* AllyCardController() const;
    void ForceTarget(size_t monster);
    void PlayCard(size_t index);
    /// The boss casts the skill at `index` of its skills of that kind at the boss level.
    void BossCast(bool awaken, size_t index, BattleCharacter* target);
    void SetFrontLayer(engine::GameObject* object);
    void RestoreFrontLayers();
    void MoveOverlayToFront();
    void CloseOverlay();

    int32_t _phase = 0;
    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Team_Monster> _currentMonsterTeam;
    bool _lastPhase = false;
    bool _bossPhase = false;
    bool _monsterAllDead = false;
    int32_t _currentTurnGroupID = 0;
    std::shared_ptr<const Table_Tutorial> _currentTutorial;
    BattleTutorialAdvance _advance;
    engine::Ref<engine::GameObject> _tutorialUI;
    std::vector<engine::Ref<engine::GameObject>> _frontLayerParentTransforms;
    std::vector<engine::Ref<engine::GameObject>> _frontLayerTransforms;
};
