#pragma once
// One mission chain of the event mission panel, the whole item its claim button.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "tables/Table_Achievement_terms.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
class UIProgressBarBase;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One mission chain's current step: the whole item is the claim button.
class UIEventPanel_PumpkinMission_List_Item : public UIListItemBase
{
public:
    /// The slot record; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        int32_t Index = 0;
        std::shared_ptr<const Table_Achievement_terms> TableData;
        int32_t CurrentValue = 0;
        bool Complete = false;
        /// Target ÷ progress in floating point: infinite without progress, and not a number for
        /// a target of 0 without progress, so the list never orders by it.
        float CompleateRate = 0.0f;
    };

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Explain;
    engine::Ref<engine::ui::Text> Point;
    engine::Ref<engine::ui::Text> ProgressValue;
    engine::Ref<engine::ui::Text> DisableText;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<UICommonRewardSlot> RewardItem;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> Button_Shortcut;
    engine::Ref<engine::GameObject> Button_Complete;
    engine::Ref<engine::GameObject> Button_Completed;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }
    /// A claim of this item was sent and has not been answered.
    bool IsClaimSent() const { return _onClick; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
    bool _onClick = false;
    std::shared_ptr<Network::Packet_Base> _claim;
};
