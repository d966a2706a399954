#pragma once
// One half of the ready panel's automatic-repeat switch.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIToggleButtonBase.h"
#include "ui/kit/Theme.h"

namespace engine::ui
{
class Text;
}

/// One of the pair of toggles of the repeat switch, standing for repeat on or off (`On`).
/// Created, it clears the repeat request; switched on, it stores its own value as the request
/// (UIStateInfoManager::Key::StageAutoNextPlay) and lights its label.
class UIReadyBattle_ToggleButton_Loop : public UIToggleButtonBase
{
public:
    bool On = false;
    engine::Ref<engine::ui::Text> ToggleText;
    engine::Color EnableTextColor = engine::Color::White();
    engine::Color DisableTextColor = Theme::DisabledText;

protected:
    void AwakeImpl() override;
    void OnClickToCheckImpl() override;
    void OnClickToUnCheckImpl() override;
};
