#pragma once
// A day of the newcomer attendance panel.

#include <cstdint>
#include <memory>

#include "events/UIAttendanceDayButton.h"

class UICommonRewardSlot;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class RawImage;
class Text;
} // namespace ui
} // namespace engine

/// A day of the newcomer attendance; its day number `index` (from 1) is set in the template.
class UIEventPanel_Newbie_Reward : public UIAttendanceDayButton
{
public:
    int32_t index = 0;

protected:
    void ShowOffer(bool offered) override;
    std::shared_ptr<Network::Packet_Base> ClaimPacket() const override;
};
