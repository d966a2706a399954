#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "heroine/EnhancePopupControl.h"

/// Fills the materials up to the target percent once, lowest material first (100, then 101,
/// then 102); a repeat run asks it again before each attempt.
class UICharacterInfo_Equipment_Button_AutoEnchant : public EnhancePopupControl
{
public:
    static constexpr int32_t _defaultId = 100;

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnBusy() override;
    void OnIdle() override;

private:
    void Choose();

    int32_t _settingPercent = 0;
    float _selectPer = 0.0f;
};
