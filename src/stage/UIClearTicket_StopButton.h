#pragma once
// The stop button: stops the series at the next reply and dims itself.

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

/// The stop button: stops the series at the next reply and dims itself.
class UIClearTicket_StopButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
