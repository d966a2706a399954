/*
 * Draws one mail into a pooled list row and turns a click into either a receive request or an
 * expiry notice. UpdateInfo takes the Info bound to the row, keeps it and fills the reward slots,
 * texts and time line from it; ResetImpl lets it go. The expiry clock lives in that Info, which
 * the list holds too, so row and list judge expiry alike. The row takes no mail off the list
 * itself: it sends messages and the list acts on them.
 */
#include "missions/UIMailMessage.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "missions/UIMailParts.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_Base.h"
#include "net/Packet_GiftReceive.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Rewards.h"

namespace
{

using mail_detail::Request;

} // namespace

// Gift is declared before Expiry and so is built first; the clock has to read Gift.expires,
// because the parameter has been moved from by then.
UIMailMessage::Info::Info(Network::GiftInfo gift)
    : Gift(std::move(gift)), Expiry(std::make_shared<ReminingTimeChecker>(Gift.expires))
{
}

bool UIMailMessage::Info::IsExpire() const
{
    return Expiry && Expiry->Value() == 1;
}

void UIMailMessage::AwakeImpl()
{
    // The receive button is the row's control: no repeat guard, as a plain button has none.
    Button = ReceiveButton;
    _buttonDelayOn = false;
    UIListItemBase::AwakeImpl();
    // Subject and content are the server's texts: shown as typed, never read as markup.
    if (Title)
        Title->SetRichText(false);
    if (Content)
        Content->SetRichText(false);
}

void UIMailMessage::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIMailMessage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        WriteRemainingTime();
}

void UIMailMessage::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info)
        return;
    const Network::GiftInfo& giftInfo = _info->Gift;
    MailID = giftInfo._id;
    // A pooled row may still show the slots of its last mail, so all go off before the new rewards
    // switch theirs on.
    for (auto& slot : RewardInfos)
        if (slot)
            slot->GameObject().SetActive(false);
    const size_t shown = std::min(giftInfo.rewards.size(), RewardInfos.size());
    for (size_t i = 0; i < shown; ++i)
    {
        if (!RewardInfos[i])
            continue;
        const auto& reward = giftInfo.rewards[i];
        RewardInfos[i]->GameObject().SetActive(true);
        RewardInfos[i]->Set(reward.type, reward.id, reward.amount, false, true);
    }
    // A subject longer than its one-line box ends in "…" instead of running out of it.
    if (Title)
        kit::SetOneLine(Title, giftInfo.subject);
    if (Content)
        Content->SetText(giftInfo.content);
    WriteRemainingTime();
}

void UIMailMessage::ResetImpl()
{
    _info.reset();
    MailID.clear();
}

void UIMailMessage::OnClickImpl()
{
    OnClickReceive();
}

bool UIMailMessage::IsExpire() const
{
    return _info && _info->IsExpire();
}

// Both limits are exclusive and the divisions drop the remainder: 90000 gives 1 day and 3600 /
// 3600 = 1 hour, 86400 still gives 24 hours, and 3600 or less, negatives included, gives 1 hour.
std::string UIMailMessage::RemainingText(int32_t expires)
{
    std::string left;
    if (expires > 86400)
        left = kit::Format("ui_time_day_hour", expires / 86400, (expires % 86400) / 3600);
    else if (expires > 3600)
        left = kit::Format("ui_time_hour", expires / 3600);
    else
        left = kit::Format("ui_time_hour", 1);
    return kit::Text("ui_time_remaining") + " " + left;
}

void UIMailMessage::WriteRemainingTime()
{
    if (TimeRemaining && _info)
        TimeRemaining->SetText(RemainingText(_info->Gift.expires));
}

void UIMailMessage::OnClickReceive()
{
    if (!_info)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (IsExpire())
        SendMessage(MessageID::Event_Post_Expire, engine::Payload(MailID));
    else
        SendMessage(MessageID::Request_Net_Packet, Request(std::make_shared<Network::Packet_GiftReceive>(MailID)));
}
