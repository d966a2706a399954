#include "missions/UIMailMessage.h"

#include <algorithm>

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

using engine::GameObject;

} // namespace

void UIMailMessage::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Subject and content are the server's texts: shown as typed, never read as markup.
    if (Title)
        Title->SetRichText(false);
    if (Content)
        Content->SetRichText(false);
    engine::Ref<UIMailMessage> self = this;
    if (ReceiveButton)
        ReceiveButton->OnClick().AddListener([self] {
            if (self)
                self->OnClickReceive();
        });
}

void UIMailMessage::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIMailMessage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        WriteRemainingTime();
}

void UIMailMessage::Set(const Network::GiftInfo& giftInfo)
{
    _giftInfo = giftInfo;
    MailID = giftInfo._id;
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
    _reminingTime = std::make_shared<ReminingTimeChecker>(giftInfo.expires);
}

bool UIMailMessage::IsExpire() const
{
    return _reminingTime && _reminingTime->Value() == 1;
}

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
    if (TimeRemaining)
        TimeRemaining->SetText(RemainingText(_giftInfo.expires));
}

void UIMailMessage::OnClickReceive()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (IsExpire())
        SendMessage(MessageID::Event_Post_Expire, engine::Payload(std::make_shared<engine::Ref<UIMailMessage>>(this)));
    else
        SendMessage(MessageID::Request_Net_Packet, Request(std::make_shared<Network::Packet_GiftReceive>(MailID)));
}
