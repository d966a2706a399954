#pragma once

#include <cstdint>
#include <memory>

#include "core/Type_AI.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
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

/// A side button of the editor's 1v1 mode (`Slot` 0 attack, 1 defence). It is on while its
/// side is edited, shows that team's power once the editor reports it (none before a side is
/// chosen), and warns while the team has an empty place.
class UIPvPTeamSlot_Button : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<UICommonContentNotice> ContentNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsEnable() const { return _enable; }

protected:
    explicit UIPvPTeamSlot_Button(int32_t slot) : _slot(slot) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowTeamInfo();
    void SetWarning(bool warning);

    const int32_t _slot;
    std::shared_ptr<UITeamWindowRecords::TeamInfo> _teamInfo;
    bool _enable = false;
};
