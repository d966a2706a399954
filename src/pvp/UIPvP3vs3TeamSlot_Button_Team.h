#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UICommonContentNotice;
namespace engine
{
class GameObject;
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
