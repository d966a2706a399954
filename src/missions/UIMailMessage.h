#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "net/GiftInfo.h"
#include "ui/UIListItemBase.h"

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

/// One pooled mail row of the mailbox's list: draws the mail its slot shows (rewards, texts
/// and expiry clock); its button takes the mail, or drops it from the list once it has
/// expired.
class UIMailMessage : public UIListItemBase
{
public:
    /// One listed mail: the server's record and its expiry, counted from the list's arrival
    /// whether or not a row shows it.
    class Info : public engine::PayloadObject
    {
    public:
        explicit Info(Network::GiftInfo gift);

        bool IsExpire() const;

        Network::GiftInfo Gift;
        std::shared_ptr<ReminingTimeChecker> Expiry;
    };

    std::vector<engine::Ref<UICommonRewardSlot>> RewardInfos;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Content;
    engine::Ref<engine::ui::Text> TimeRemaining;
    engine::Ref<engine::ui::Button> ReceiveButton;
    /// The id of the shown mail; empty while the row is free.
    std::string MailID;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;
    bool IsExpire() const;
    void OnClickReceive();
    /// "ui_time_remaining", a space and the days and hours of `expires`.
    static std::string RemainingText(int32_t expires);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// OnClickReceive plays the click itself.
    void OnClickAudio() override {}
    void ResetImpl() override;

private:
    void WriteRemainingTime();

    std::shared_ptr<Info> _info;
};
