#pragma once
// The popup keypad for entering an amount of at most seven digits.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
}

/// Shows a caption and the value typed so far; confirming sends
/// Event_NumberPad_InputNumber with the value and closes the pad. The value is the digits
/// typed, or the starting value while none has been typed. Every open pad takes the pad's
/// messages; all of them go out with deferred delivery.
class UINumberPad : public UIBase
{
public:
    static constexpr size_t MaxLength = 7;
    static constexpr int MaxNumber = 9999999;

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Number;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The value Enter would send.
    int Value() const;

    /// The starting value a text gives: its digits once trimmed, at most 9999999 (a longer
    /// text of digits gives 9999999); any other text gives "0", with one warning line.
    static std::string StartText(std::string_view text);

protected:
    void AddMessageListener() override;

private:
    void SetNumber(const engine::Payload& data);
    void AddDigit(int digit);
    void Delete();
    void Reset();
    void Redraw();

    std::string _setNumber = "0";
    std::vector<std::string> _numbers;
};
