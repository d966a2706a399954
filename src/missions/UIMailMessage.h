#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "net/GiftInfo.h"

class ReminingTimeChecker;
class UICommonRewardSlot;

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// One mail row: its rewards, texts and expiry clock; its button takes the mail, or drops it
/// from the list once it has expired.
class UIMailMessage : public MessageListener
{
public:
    std::vector<engine::Ref<UICommonRewardSlot>> RewardInfos;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Content;
    engine::Ref<engine::ui::Text> TimeRemaining;
    engine::Ref<engine::ui::Button> ReceiveButton;
    std::string MailID;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Set(const Network::GiftInfo& giftInfo);
    bool IsExpire() const;
    void OnClickReceive();
    /// "ui_time_remaining", a space and the days and hours of `expires`.
    static std::string RemainingText(int32_t expires);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void WriteRemainingTime();

    std::shared_ptr<ReminingTimeChecker> _reminingTime;
    Network::GiftInfo _giftInfo;
};
