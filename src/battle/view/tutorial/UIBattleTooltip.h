#pragma once
// The one-time tooltips of two early story stages.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Stops the game on the first battle of stage 1013 (`Window`) and of stage 1011 (`FastPlay`)
/// until the player taps the tooltip. Each shows once per user: the seen mark is stored before
/// the tooltip opens, so a battle left with the tooltip open does not show it again. An open
/// tooltip holds exactly one pause of game time, given back by the tap that closes it.
class UIBattleTooltip : public UIButtonBase
{
public:
    static constexpr int32_t FastPlayStageID = 1011;
    static constexpr int32_t WindowStageID = 1013;

    engine::Ref<engine::GameObject> FastPlay;
    engine::Ref<engine::GameObject> Window;
    /// The stage whose tooltip is open; 0 while none is.
    int32_t CurrentStageID = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetTapTarget(bool active);
    void Open(int32_t stageID);
};
