#pragma once
// The popup that lists possible rewards under a title.

#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIString;
struct Msg_RewardInfo;

namespace engine::ui
{
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
} // namespace engine::ui

/// A grid of six reward cells per row; it scrolls only with more than twelve rewards.
class UIRewardInfo : public UIBase
{
public:
    static constexpr float ItemHeight = 115.0f;
    static constexpr int CountPerLine = 6;
    static constexpr int ScrollLockCount = 12;

    engine::Ref<UIString> Title;
    /// The template name of one reward cell.
    std::string Slot;
    engine::Ref<engine::ui::RectTransform> Items;
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::ui::GridLayoutGroup> GridLayoutGroup;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Show(const Msg_RewardInfo& data);

protected:
    void AddMessageListener() override;
};
