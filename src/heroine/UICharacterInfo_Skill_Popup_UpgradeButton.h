#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Skill;

/// The confirm button: dimmed at the maximum level or when something is short; a press
/// sends the training request without checks of its own.
class UICharacterInfo_Skill_Popup_UpgradeButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill> _skill;
};
