#pragma once
// The scrolling season tickers of the maze lobby and the tower screens, and the maze's
// last-half-hour banner.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// A row of texts showing the time left in the season, scrolling left in game time: once laid
/// out, text i starts at x = SlotStart_X + i·(w + spacing) (w the first text's width), and the
/// text that leaves on the left moves behind the last one.
class UISeasonFlowText : public UIBase
{
public:
    static constexpr float SlotStart_X = 87.0f;
    static constexpr float SlotStart_Y = 0.0f;

    std::vector<engine::Ref<engine::ui::Text>> TextList;

    bool LaidOut() const { return _laidOut; }

protected:
    UISeasonFlowText(float emptySpace, float flowSpeed) : EmptySpace_X(emptySpace), FlowSpeed(flowSpeed) {}

    void Update() override;

    /// Shows "{0} days {1} hours {2} minutes" of `key` on every text; a span of 0 or below
    /// shows 0, 0, 0.
    void SetTexts(const std::string& key, std::chrono::system_clock::duration left);
    void LayOut();

    const float EmptySpace_X;
    const float FlowSpeed;

private:
    float Width() const;

    bool _laidOut = false;
};
