#pragma once
// The direction of the scripted tutorial battles: the HUD revealed piece by piece on the
// tutorial's commands, the phase start notice, the turn announcement by tutorial group, the
// redeal button of group 5 and the screen transition.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/hud/UIBattleDirectionBase.h"
#include "engine/Ref.h"

class Table_Tutorial;

namespace engine
{
class GameObject;
}

/// Follows the tutorial battle's phase messages. The group of the current tutorial step decides
/// who opens a boss phase: group 1 always the enemy, group 5 too (its ready call clears
/// `_allyTurn`), group 2 the player's side. In group 1 a phase without a boss never starts from
/// here: the tutorial's script starts it. The HUD root, the total-damage counter and the phase
/// number stay hidden until the tutorial reveals them; every switch of the phase pieces brings
/// the root and the counter back one frame later.
class UIBattleTutorialDirection : public UIBattleDirectionBase
{
public:
    static constexpr float FadeDuration = 0.2f;

    engine::Ref<engine::GameObject> InGameUI;
    engine::Ref<engine::GameObject> TotalDamageUI;
    engine::Ref<engine::GameObject> PhaseNumber;
    std::vector<engine::Ref<engine::GameObject>> DirectionUIList;
    engine::Ref<engine::GameObject> ReceiveCardAgainButton;

    void SetEnableDirectionUI(bool enable, bool ani);

    bool AllyTurn() const { return _allyTurn; }
    int MonsterApearDirectionCount() const { return _checkMonsterApearDirectionCount; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    int32_t TutorialGroup() const;
    void MonsterAppearDirectionEnd();
    void Announce(bool allyTurn);

    int _checkMonsterApearDirectionCount = 0;
    bool _allyTurn = true;
    bool _bossPhase = false;
    std::shared_ptr<const Table_Tutorial> _currentTutorial;
};
