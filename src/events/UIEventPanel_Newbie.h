#pragma once
// The newcomer attendance panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_Newbie_Reward.h"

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
