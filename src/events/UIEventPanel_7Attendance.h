#pragma once
// The period attendance panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_7Attendance_Reward.h"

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
