#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;

/// The guild point bar: the guild's raid points against the last stage's condition, with the
/// conditions of the last two stages as marks.
class UIGuild_Cooper_RewardBar : public UIBase
{
public:
    /// The fill, stretched from the left by the value.
    engine::Ref<engine::ui::RectTransform> Point_Progress;
    engine::Ref<engine::ui::Text> CheckCount;
    engine::Ref<engine::ui::Text> Check1;
    engine::Ref<engine::ui::Text> Check2;
    engine::Ref<engine::GameObject> Arrow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    float Value() const { return _value; }

    /// The bar's value for `points` against the last condition `top`: full from `top` on,
    /// and full for a last condition of 0.
    static float BarValue(int32_t points, int32_t top);

protected:
    void AddMessageListener() override;

private:
    void SetInfo();

    std::shared_ptr<Data_GuildRaid> _raidData;
    float _value = 0.0f;
};
