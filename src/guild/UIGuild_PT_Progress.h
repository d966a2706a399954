#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
class UIProgressBarBase;
class UIGuildRaid_RewardBarList;

/// The personal point bar: passed thresholds fill it in equal parts, one box per personal
/// reward row, and the points against the highest threshold.
class UIGuild_PT_Progress : public UIBase
{
public:
    /// The panel's template, which the raid lobby places.
    static constexpr const char* PanelTemplate = "UI/CommonUI/UIGuild_PT_Progress";

    engine::Ref<UIProgressBarBase> Point_Progress;
    engine::Ref<engine::ui::Text> CheckCount;
    std::vector<engine::Ref<UIGuildRaid_RewardBarList>> BoxObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The fill shown last, 0 to 1.
    float Fill() const { return _fill; }
    /// The passed thresholds counted for the fill.
    int32_t PassedCount() const { return _passed; }

protected:
    void AddMessageListener() override;

private:
    void Draw();

    int32_t _maxPoint = 0;
    std::shared_ptr<Data_GuildRaid> _raidData;
    float _fill = 0.0f;
    int32_t _passed = 0;
};
