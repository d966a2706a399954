#include "missions/UIMailMessageList.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/UIMailMessage.h"
#include "missions/UIMailParts.h"
#include "net/Packet_Base.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "ui/ResultlessReply.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Rewards.h"

namespace
{

using mail_detail::PacketOf;
using mail_detail::Request;

using Network::PacketID;

using engine::GameObject;

using engine::ui::RectTransform;

} // namespace

void UIMailMessageList::AwakeImpl()
{
    UIBase::AwakeImpl();
    _rewardMsg = std::make_shared<Msg_Popup_Reward>();
    UpdateNoMail();
}

void UIMailMessageList::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_Post_AllReceive);
    AddListener(MessageID::Event_Post_Expire);
    AddListener(MessageID::Request_Net_Packet);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIMailMessageList::OnDestroyImpl()
{
    UIBase::OnDestroyImpl();
    // Closed mid-run: the network layer's own error dialogs come back on for everyone else.
    if (_allReceiveMode)
    {
        _allReceiveMode = false;
        MessageManager::Instance().SendImmediate(MessageID::Call_Net_Error_PopupEnable, nullptr, engine::Payload(true));
    }
}

std::vector<UIMailMessage*> UIMailMessageList::Rows() const
{
    std::vector<UIMailMessage*> rows;
    for (const auto& row : _mailList)
        if (row)
            rows.push_back(row.Get());
    return rows;
}

void UIMailMessageList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Post_AllReceive: StartRun(); break;
    case MessageID::Event_Post_Expire:
        if (const auto row = data.As<engine::Ref<UIMailMessage>>(); row && *row)
            RemoveRow((*row)->MailID);
        break;
    case MessageID::Request_Net_Packet:
        if (const auto packet = PacketOf(data); packet && packet->PacketID == PacketID::GiftReceive && !_allReceiveMode)
            _rewardMsg = std::make_shared<Msg_Popup_Reward>();
        break;
    case MessageID::Response_Net_Packet:
        if (const auto packet = PacketOf(data))
        {
            if (packet->PacketID == PacketID::GiftList)
            {
                if (const auto list = std::dynamic_pointer_cast<Network::Packet_GiftList>(packet))
                    if (const auto reply = list->ResponseData())
                        SetList(reply->gifts);
            }
            else if (packet->PacketID == PacketID::GiftReceive)
                OnReceiveReply(packet);
        }
        break;
    case MessageID::Response_Net_Error:
        if (const auto packet = PacketOf(data); packet && _allReceiveMode)
            OnError(packet);
        break;
    default: break;
    }
    UpdateNoMail();
}

void UIMailMessageList::SetList(const std::vector<Network::GiftInfo>& gifts)
{
    for (auto& row : _mailList)
        if (row)
            engine::GameObject::Destroy(&row->GameObject());
    _mailList.clear();
    if (!MailListContent)
        return;
    for (const auto& gift : gifts)
    {
        engine::GameObject* o = engine::Templates::Instantiate(MailMessageObject, &MailListContent->GameObject());
        if (o == nullptr)
            break;
        auto* row = o->GetComponent<UIMailMessage>();
        if (row == nullptr)
            continue;
        auto& rect = engine::ui::RectTransform::Of(*o);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -MailBoxHeight * static_cast<float>(_mailList.size())});
        row->Set(gift);
        _mailList.emplace_back(row);
    }
    const auto size = MailListContent->SizeDelta();
    MailListContent->SetSizeDelta({size.x, MailBoxHeight * static_cast<float>(gifts.size())});
}

bool UIMailMessageList::RemoveRow(const std::string& id)
{
    const auto it = std::find_if(_mailList.begin(), _mailList.end(),
                                 [&id](const engine::Ref<UIMailMessage>& row) { return row && row->MailID == id; });
    if (it == _mailList.end())
        return false;
    UIMailMessage* row = it->Get();
    DropPending(row);
    engine::GameObject::Destroy(&row->GameObject());
    _mailList.erase(it);
    return true;
}

void UIMailMessageList::DropPending(const UIMailMessage* row)
{
    std::erase_if(_receiveMailList, [row](const engine::Ref<UIMailMessage>& pending) { return pending.Get() == row; });
}

void UIMailMessageList::StartRun()
{
    _receiveMailList.clear();
    _errorPacket.reset();
    _emptyReply = false;
    _rewardMsg = std::make_shared<Msg_Popup_Reward>();
    std::vector<std::string> expired;
    for (const auto& row : _mailList)
    {
        if (!row)
            continue;
        if (row->IsExpire())
            expired.push_back(row->MailID);
        else
            _receiveMailList.push_back(row);
    }
    if (_receiveMailList.empty())
        return;
    _allReceiveMode = true;
    for (const auto& id : expired)
        RemoveRow(id);
    SendNext();
}

void UIMailMessageList::SendNext()
{
    // Rows destroyed meanwhile (a list reply) read null and are skipped.
    std::erase_if(_receiveMailList, [](const engine::Ref<UIMailMessage>& row) { return !row; });
    if (_receiveMailList.empty())
    {
        EndRun();
        return;
    }
    _sendMailMessage = _receiveMailList.front();
    _sentPacket = std::make_shared<Network::Packet_GiftReceive>(_sendMailMessage->MailID);
    SendMessageImmediate(MessageID::Call_Net_Error_PopupEnable, engine::Payload(false));
    SendMessageImmediate(MessageID::Request_Net_Packet, Request(_sentPacket));
}

void UIMailMessageList::OnReceiveReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    const auto receive = std::dynamic_pointer_cast<Network::Packet_GiftReceive>(packet);
    if (!receive)
        return;
    const auto reply = receive->ResponseData();
    const std::string deleted = reply ? reply->deleted_gift_id : std::string();
    RemoveRow(deleted);
    if (reply)
        kit::AddRewards(*_rewardMsg, reply->rewards);
    const bool granted = reply && std::any_of(reply->rewards.begin(), reply->rewards.end(),
                                              [](const Network::RewardInfo& reward) { return reward.amount != 0; });
    if (!_allReceiveMode)
    {
        if (!_rewardMsg->Rewards.empty())
            ShowRewardDialog();
        else
            ReportEmptyReceive();
        return;
    }
    if (!granted && packet == _sentPacket)
        _emptyReply = true;
    if (packet != _sentPacket)
        return;
    // The sent row leaves the run even when the reply names no listed mail: it would
    // otherwise be sent again and again.
    DropPending(_sendMailMessage.Get());
    SendNext();
}

void UIMailMessageList::OnError(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // Only the failure of the run's own request counts; another call's failure is not this
    // mail's.
    if (packet != _sentPacket)
        return;
    if (!_errorPacket)
        _errorPacket = packet;
    DropPending(_sendMailMessage.Get());
    SendNext();
}

void UIMailMessageList::ReportEmptyReceive()
{
    // A claimed mail whose reply grants nothing: the player is told and the mailbox comes
    // again from the server.
    ui::ReportResultlessReply(*this, "UIMail receive", {std::make_shared<Network::Packet_GiftList>()});
}

void UIMailMessageList::EndRun()
{
    if (!_rewardMsg->Rewards.empty())
        ShowRewardDialog();
    else if (_emptyReply && !_errorPacket)
        ReportEmptyReceive();
    else if (_errorPacket && _errorPacket->Error && !_errorPacket->Error->empty())
    {
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = *_errorPacket->Error;
        popup->Value1 = engine::Payload("code:" + std::to_string(_errorPacket->ResponseCode));
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, engine::Payload(std::move(popup)));
    }
    _errorPacket.reset();
    _emptyReply = false;
    _sentPacket.reset();
    _sendMailMessage = nullptr;
    SendMessage(MessageID::Call_Net_Error_PopupEnable, engine::Payload(true));
    _allReceiveMode = false;
}

void UIMailMessageList::ShowRewardDialog()
{
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(_rewardMsg));
}

void UIMailMessageList::UpdateNoMail()
{
    if (NoMail)
        NoMail->SetActive(Rows().empty());
}
