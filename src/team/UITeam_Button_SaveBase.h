#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "team/UITeamTap.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The base of the two save buttons: disabled (its `Disable` shown) until the edited team
/// changes in the way the button watches; a click while enabled posts the save and disables
/// it again.
class UITeam_Button_SaveBase : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsSaveEnabled() const { return _enabled; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// Whether `msgID` marks a change this button saves.
    virtual bool Enables(MessageID msgID) const = 0;

private:
    void SetEnabled(bool enabled);

    bool _enabled = false;
};
