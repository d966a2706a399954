#pragma once

#include <cstdint>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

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

    bool IsMoving() const { return _moving; }
    int32_t CurrentIndex() const { return _currentIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Press(UIPvP3vs3TeamSlot_Button_Team* button);
    void Release();
    void Follow();
    /// Puts each button of the ordered list at the rest position of its place.
    void PlaceButtons(const std::vector<engine::Ref<UIPvP3vs3TeamSlot_Button_Team>>& order);

    int32_t _currentTeamType = 0;
    int32_t _currentTeamSlot = 0;
    bool _moveCheck = false;
    bool _moving = false;
    float _moveCheckTime = 0.0f;
    engine::Vector2 _prePosition;
    engine::Ref<UIPvP3vs3TeamSlot_Button_Team> _currentMoveButton;
    std::vector<engine::Ref<UIPvP3vs3TeamSlot_Button_Team>> _checkButtons;
    std::vector<engine::Ref<UIPvP3vs3TeamSlot_Button_Team>> _currentButtons;
    int32_t _originIndex = -1;
    int32_t _currentIndex = -1;
    std::vector<engine::Vector2> _buttonPos;
};
