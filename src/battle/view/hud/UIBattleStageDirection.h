#pragma once
// The battle direction of the stage and maze battles: HUD pieces per phase, the phase start
// notice, the monsters' entrances with the boss-phase turn announcement, and the screen
// transition.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
class TrackEntry;
} // namespace skeleton
} // namespace engine

/// Follows the phase messages of a stage battle. A phase starts when every monster entrance
/// that began has ended (in a boss phase, once "my_turn" or "enemy_turn" has played); its turns
/// may begin once both sides have been dealt their first cards.
class UIBattleStageDirection : public MessageListener
{
public:
    static constexpr float FadeDuration = 0.2f;
    static constexpr const char* Animaiton_Ally = "my_turn";
    static constexpr const char* Animaiton_Enemy = "enemy_turn";
    static constexpr const char* Animaiton_ScreenIn = "in";
    static constexpr const char* Animaiton_ScreenOut = "out";

    engine::Ref<engine::GameObject> InGameUI;
    std::vector<engine::Ref<engine::GameObject>> DirectionUIList;
    engine::Ref<engine::GameObject> DirectionInitShowUI;
    engine::Ref<engine::GameObject> RewardInfo; // none in the maze
    engine::Ref<engine::GameObject> PhaseText;
    engine::Ref<engine::skeleton::SkeletonGraphic> TurnDirection;
    engine::Ref<engine::skeleton::SkeletonGraphic> ScreenFx;

    void SetEnableDirectionUI(bool initShow, bool enable, bool ani);
    void EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);

    bool AllyTurn() const { return _allyTurn; }
    int MonsterApearDirectionCount() const { return _checkMonsterApearDirectionCount; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

    /// The maze direction has no reward information and no boss-phase announcement.
    virtual bool IsMaze() const { return false; }

private:
    void MonsterAppearDirectionEnd();
    void EndAnimation(const std::string& name);
    void PlayOn(engine::skeleton::SkeletonGraphic* figure, const char* animation);
    void DetachHandler(engine::skeleton::SkeletonGraphic* figure);

    bool _waveStart = false;
    int _checkEndedCardIssue = 0;
    int _checkMonsterApearDirectionCount = 0;
    bool _allyTurn = true;
    bool _bossPhase = false;
    bool _screenInStop = false;
    int _turnListener = 0;
    int _screenListener = 0;
};

class UIBattleMazeDirection : public UIBattleStageDirection
{
protected:
    bool IsMaze() const override { return true; }
};
