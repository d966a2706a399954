#pragma once
// The cells of the reward strip.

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

/// The cells of the reward strip.
class UIClearTicket_ClearItem_ListItem : public UIBase
{
public:
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;

    void SetItems(const std::vector<Msg_BattleResultNetInfo::ItemReward>& list);
};
