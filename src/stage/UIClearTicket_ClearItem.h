#pragma once
// The strip of one run's rewards: it rises from the middle to the upper row.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "stage/UICommonSweepButton.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIClearTicket_ClearItem_ListItem.h"

class UICommonRewardSlot;
class UICommonSDImage;

namespace Network
{
class Packet_Base;
class Packet_StageQuick;
} // namespace Network

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The strip of one run's rewards: it rises from the middle to the upper row.
class UIClearTicket_ClearItem : public UIBase
{
public:
    static constexpr float SlotUpper_Y = 110.0f;
    static constexpr float SlotMiddle_Y = 0.0f;
    static constexpr float SlotLower_Y = -110.0f;

    engine::Ref<engine::GameObject> CopyObject;
    engine::Ref<class UIClearTicket_ClearItem_ListItem> ListItem;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetItemList(const std::vector<Msg_BattleResultNetInfo::ItemReward>& list);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    engine::Vector3 _initPos;
    engine::tween::Tween _rise;
};
