#pragma once
// The team editor's 3v3 column of team buttons: one button per attack and defence team with
// its number, power and incomplete-team warning, and the controller that tells a tap from a
// drag and reorders the edited kind's teams.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UICommonContentNotice;
namespace engine
{
class GameObject;
class Transform;
}
namespace engine::ui
{
class Text;
}

/// One team button (`TeamType` 0 attack, 1 defence; `TeamSlot` 0 to 2). It is selected while
/// the editor edits its team, shows that team's power (as edited while selected) and warns
/// while the team has an empty slot. A press goes to the controller, which judges it.
class UIPvP3vs3TeamSlot_Button_Team : public UIButtonBase
{
public:
    int32_t TeamType = 0;
    int32_t TeamSlot = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> TeamName1;
    engine::Ref<engine::ui::Text> TeamName2;
    engine::Ref<UICommonContentNotice> ContentNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsSelected() const { return _enable; }
    /// The pointer went down on the button.
    void OnPointerDown();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetSelected(bool selected);
    void ShowStoredPower();
    void CheckWarning();

    bool _enable = false;
    int32_t _currentTeamType = 0;
};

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
