#pragma once
// A day of the period attendance panel.

#include <memory>

#include "engine/Ref.h"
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

/// A day of the period attendance; its day is its position in the period's reward list.
class UIEventPanel_7Attendance_Reward : public UIAttendanceDayButton
{
public:
    /// The pressable part, shown only for the day to take today.
    engine::Ref<engine::GameObject> Offer;

protected:
    void ShowOffer(bool offered) override;
    std::shared_ptr<Network::Packet_Base> ClaimPacket() const override;
};
