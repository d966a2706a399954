#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIWobble.h"

namespace Network
{
class Packet_Base;
} // namespace Network

namespace engine
{
namespace ui
{
class Image;
} // namespace ui
} // namespace engine

class Table_Guild_raid_reward;

/// One reward box of the point bar: the box picture (its "_open" form once claimed), a
/// wobble while it can be claimed, the claim on a tap, and otherwise the preview of its row.
class UIGuildRaid_RewardBarList : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> BoxImage;
    int32_t target_pt = 0;
    float Ani_Duration = 0.5f;
    float Ani_Degree = 5.0f;

    /// Shows `row`'s box: claimed, or claimable, or neither.
    void Set(std::shared_ptr<const Table_Guild_raid_reward> row, bool claimed, bool claimable);
    /// Claimable: the box swings (from the start again when it already did); not claimable:
    /// it stops where it is.
    void SetRewardAble(bool able);

    bool IsRewardAble() const { return _isRewardAble; }
    bool IsComplete() const { return _isComplete; }
    bool IsRequest() const { return _isRequest; }
    bool IsWobbling() const;
    /// The box picture's name shown.
    const std::string& BoxName() const { return _boxName; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    void StopWobble();

    bool _isRequest = false;
    bool _isRewardAble = false;
    bool _isComplete = false;
    std::shared_ptr<const Table_Guild_raid_reward> _rewardInfo;
    std::shared_ptr<Network::Packet_Base> _request;
    UIWobble _wobble;
    std::string _boxName;
};
