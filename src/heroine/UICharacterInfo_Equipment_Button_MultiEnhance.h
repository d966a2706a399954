#pragma once

#include "engine/Ref.h"
#include "heroine/EnhancePopupControl.h"

/// Opens the count popup that starts a repeat run; during a run its `StopButton` shows over it.
class UICharacterInfo_Equipment_Button_MultiEnhance : public EnhancePopupControl
{
public:
    static constexpr const char* CountPopupName = "UICharacterInfo_ReinforceCount";

    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> StopButton;

protected:
    void OnClickImpl() override;
    void OnBusy() override;
    void OnIdle() override;
};
