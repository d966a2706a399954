#pragma once
// The reward box's animation: its "SetBombFx" event bursts the box.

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

/// The reward box's animation: its "SetBombFx" event bursts the box.
class UIClearTicket_Box : public UIBase
{
public:
    /// The stage's reward box.
    engine::Ref<engine::ui::Image> BoxImage;

    void SetBombFx();
};
