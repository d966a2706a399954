#pragma once

#include <cstdint>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "pvp/PvPRowDrag.h"

class UIPvP3vs3TeamSlot_Button_Team;

/// The drag controller of the column. A press on the edited team's button arms a hold of
/// `MoveDelay` real seconds, after which the button follows the pointer within
/// `MinPosY`..`MaxPosY` and swaps places with the first other button nearer than
/// `CheckChanageSpace`; the release puts every button back at its place's rest position and
/// reports the edited team's new index, if it changed. A press on any other button selects
/// its team.
class UIPvP3vs3TeamSlotButtonController : public MessageListener
{
public:
    static constexpr float MoveDelay = 0.1f;
    static constexpr float CheckChanageSpace = 20.0f;
    static constexpr float MinPosY = -55.0f;
    static constexpr float MaxPosY = 55.0f;

    std::vector<engine::Ref<UIPvP3vs3TeamSlot_Button_Team>> AttackButtons;
    std::vector<engine::Ref<UIPvP3vs3TeamSlot_Button_Team>> DefenseButtons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool IsMoving() const { return _drag.IsMoving(); }
    int32_t CurrentIndex() const { return _drag.CurrentIndex(); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Press(UIPvP3vs3TeamSlot_Button_Team* button);
    void Release();

    int32_t _currentTeamType = 0;
    int32_t _currentTeamSlot = 0;
    /// The edited kind's buttons: as dragged, and at rest.
    pvp_drag::RowDrag<UIPvP3vs3TeamSlot_Button_Team> _drag;
};
