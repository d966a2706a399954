#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "heroine/EnhancePopupControl.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The target percent of the automatic choice, set on the number pad and held between 50
/// and 100.
class UICharacterInfo_Equipment_Button_Kepad : public EnhancePopupControl
{
public:
    static constexpr int32_t _defaultPercent = 50;
    static constexpr int32_t _maxPercent = 100;
    static constexpr const char* NumberPadName = "UINumberPad";

    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::ui::Text> PercentRangeText;

    static int32_t Clamp(int32_t percent);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t Percent() const { return _currentPercent; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Show();

    int32_t _currentPercent = _defaultPercent;
};
