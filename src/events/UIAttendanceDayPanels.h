#pragma once
// The newcomer and the period attendance panels: a fixed row of day buttons each.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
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

/// A day of the newcomer attendance; its day number `index` (from 1) is set in the template.
class UIEventPanel_Newbie_Reward : public UIAttendanceDayButton
{
public:
    int32_t index = 0;

protected:
    void ShowOffer(bool offered) override;
    std::shared_ptr<Network::Packet_Base> ClaimPacket() const override;
};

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

/// The newcomer attendance panel (tab 101): the newcomer table's days on the template's
/// buttons, redrawn on every change of the player model; a claim reply shows its rewards.
class UIEventPanel_Newbie : public UIEventPanelBase
{
public:
    std::vector<engine::Ref<UIEventPanel_Newbie_Reward>> Rewards;

    void SetEventData(std::shared_ptr<Data_EventBase> data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
};

/// The period attendance panel (tab 103): the period's rewards on the template's buttons and
/// its background picture from the web, shown once it has arrived.
class UIEventPanel_7Attendance : public UIEventPanelBase
{
public:
    std::vector<engine::Ref<UIEventPanel_7Attendance_Reward>> Rewards;
    engine::Ref<engine::ui::RawImage> Image_Background;
    engine::Ref<engine::GameObject> Window;

    void SetEventData(std::shared_ptr<Data_EventBase> data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void Draw();
    void AskPicture();

    bool _pictureAsked = false;
};
