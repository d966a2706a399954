#pragma once
// The battle direction of the stage and maze battles: HUD pieces per phase, the phase start
// notice, the monsters' entrances with the boss-phase turn announcement, and the screen
// transition.

#include <vector>

#include "battle/view/hud/UIBattleDirectionBase.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Follows the phase messages of a stage battle. A phase starts when every monster entrance
/// that began has ended (in a boss phase, once "my_turn" or "enemy_turn" has played); its turns
/// may begin once both sides have been dealt their first cards.
class UIBattleStageDirection : public UIBattleDirectionBase
{
public:
    static constexpr float FadeDuration = 0.2f;

    engine::Ref<engine::GameObject> InGameUI;
    std::vector<engine::Ref<engine::GameObject>> DirectionUIList;
    engine::Ref<engine::GameObject> DirectionInitShowUI;
    engine::Ref<engine::GameObject> RewardInfo; // none in the maze
    engine::Ref<engine::GameObject> PhaseText;

    void SetEnableDirectionUI(bool initShow, bool enable, bool ani);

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

    int _checkMonsterApearDirectionCount = 0;
    bool _allyTurn = true;
    bool _bossPhase = false;
};
