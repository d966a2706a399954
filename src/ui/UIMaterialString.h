#pragma once
// A price or material count label.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}

/// Writes need and have counts into the label on its object, red when short and grey when
/// a count is exhausted; otherwise in the label's colour at creation. Does nothing on an
/// object without a label.
class UIMaterialString : public engine::Component
{
public:
    void SetText(std::string text);
    void Set(int needCount);
    void Set(int needCount, int possessionCount);
    void SetCost(int needCount, int currentCost);
    /// current / max, grey once exhausted: current ≥ max when `IsAsc`, current < 1 otherwise.
    void SetCount(int maxCount, int currentCount, bool IsAsc);
    void SetMultiCount(int needCount);

protected:
    void Awake() override;

private:
    void Write(const std::string& text, bool red);

    engine::Ref<engine::ui::Text> _text;
    engine::Color _originColor = engine::Color::White();
};
