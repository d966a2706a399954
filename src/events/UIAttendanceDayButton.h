#pragma once
// A day button of the attendance panels.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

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

/// One day button of an attendance panel: the day's reward, the count text and the taken
/// mark. Only the day to take today, while its reward waits, can be pressed.
class UIAttendanceDayButton : public UIButtonBase
{
public:
    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<engine::GameObject> Complete;

    /// Draws the reward of day `day` with `taken` days taken and `waiting` telling whether
    /// today's reward waits; `countText` goes to the count text.
    void Draw(int32_t type, int32_t id, int32_t count, int32_t day, int32_t taken, bool waiting,
              const std::string& countText);
    bool IsOffered() const { return _offered; }

protected:
    /// Silent: the button sound plays with a claim only.
    void OnClickAudio() override {}
    void OnClickImpl() override;
    /// Shows or hides what makes the button pressable (the newcomer panel disables it, the
    /// period panel hides it).
    virtual void ShowOffer(bool offered) = 0;
    /// The claim request of the panel.
    virtual std::shared_ptr<Network::Packet_Base> ClaimPacket() const = 0;

private:
    bool _offered = false;
};
