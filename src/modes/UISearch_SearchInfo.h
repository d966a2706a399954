#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class Table_World;

/// The world's name, background, recommended power and search time, and the income gauges.
class UISearch_SearchInfo : public UIBase
{
public:
    /// The income percent is shown up to this value.
    static constexpr int32_t MaxPercent = 300;
    static constexpr float GaugeStepSeconds = 0.5f;

    engine::Ref<engine::ui::Text> ReconmmanPower, IncomePercent, WorldName, SearchTime;
    engine::Ref<engine::ui::Image> Image_Background;
    /// 0-100 %, 100-200 % and 200-300 %.
    engine::Ref<engine::ui::Image> ImageUnder100, ImageUnder200, ImageUnder300;

    /// The party's income as a percent of `recommended`: the ceiling of the single-precision
    /// ratio, at most 300; no party gives 0, and a world without a recommended power counts
    /// any party as full.
    static int32_t Percent(int32_t power, int32_t recommended);
    /// One gauge move of the gauge animation: gauge 0, 1 or 2 to a fill.
    using GaugeStep = std::pair<int, float>;
    /// The gauge moves from `previous` to `percent` in order, given the gauges' fills now;
    /// a move that would leave a gauge where it is is left out.
    static std::vector<GaugeStep> GaugeSteps(int32_t previous, int32_t percent, const std::array<float, 3>& fills);
    /// The search length text of `minutes` ("ui_searchtime" and hours and minutes).
    static std::string SearchTimeText(int32_t minutes);

    /// Shows the income of a party of `power` and announces the percent at once.
    void SetIcomePercent(int32_t power);
    int32_t CurrentPercent() const { return _prePercent; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    engine::ui::Image* Gauge(int index) const;
    void DrawWorld(const Table_World& world);

    std::shared_ptr<const Table_World> _world;
    int32_t _prePercent = 0;
    std::optional<engine::tween::Tween> _gauges;
};
