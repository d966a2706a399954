/*
 * Keeps the listed mails, feeds them to the recycled rows and drives the receive-all run from the
 * messages it hears. A list reply replaces the mails; a receive reply or an expiry notice removes
 * one and redraws. A run copies the ids of the unexpired mails into a queue, sends the front one,
 * and lets that request's own reply or failure take it off and send the next, until the empty
 * queue ends the run. Rewards gather in one shared message, which is renewed when a run starts or
 * a single receive is requested.
 */
#include "missions/UIMailMessageList.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "engine/GameObject.h"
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

constexpr const char* RowName = "UIMailMessage";

} // namespace

void UIMailMessageList::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    // Rows hang from the content's top-left corner, one step apart; half a step more of
    // content than the list's rule gives makes its height a whole number of rows.
    _addContentSizeY = 0.5f * MailBoxHeight;
    // Receive replies dereference this message without a check, so it exists from the start.
    _rewardMsg = std::make_shared<Msg_Popup_Reward>();
    UpdateNoMail();
}

void UIMailMessageList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Call_Post_AllReceive);
    AddListener(MessageID::Event_Post_Expire);
    AddListener(MessageID::Request_Net_Packet);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIMailMessageList::OnDestroyImpl()
{
    UIListVertical::OnDestroyImpl();
    // Closed mid-run: the network layer's own error dialogs come back on for everyone else.
    if (_allReceiveMode)
    {
        _allReceiveMode = false;
        // Sent at once and through the manager, with no sender, since the list itself is going
        // away.
        MessageManager::Instance().SendImmediate(MessageID::Call_Net_Error_PopupEnable, nullptr, engine::Payload(true));
    }
}

// Recycling leaves the pool in no useful order, so the rows are sorted by the index of the mail
// they show; a free row has a negative index and is skipped.
std::vector<UIMailMessage*> UIMailMessageList::Rows() const
{
    std::vector<UIMailMessage*> rows;
    for (const auto& item : Pool())
        if (auto* row = dynamic_cast<UIMailMessage*>(item.Get()); row && row->Index() >= 0)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const UIMailMessage* a, const UIMailMessage* b) { return a->Index() < b->Index(); });
    return rows;
}

std::vector<std::string> UIMailMessageList::MailIDs() const
{
    std::vector<std::string> ids;
    ids.reserve(_mailList.size());
    for (const auto& mail : _mailList)
        ids.push_back(mail->Gift._id);
    return ids;
}

void UIMailMessageList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Post_AllReceive: StartRun(); break;
    case MessageID::Event_Post_Expire:
        if (const auto id = data.As<std::string>())
            RemoveRow(*id);
        break;
    case MessageID::Request_Net_Packet:
        // A single receive starts with an empty reward message, so its dialog does not repeat
        // earlier rewards. The run's own requests pass here too and must not reset what the run
        // has gathered, hence the mode check.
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
    // Several of the messages above can change the mails, so the empty-mailbox mark is refreshed
    // after each one.
    UpdateNoMail();
}

// A run waiting for a reply is not stopped here: when its request is answered, SendNext finds
// nothing pending and ends it in the usual way.
void UIMailMessageList::SetList(const std::vector<Network::GiftInfo>& gifts)
{
    // The rows of a run's pending mails are gone with the old list: the run sends no more.
    _receiveMailList.clear();
    _mailList.clear();
    _mailList.reserve(gifts.size());
    for (const auto& gift : gifts)
        _mailList.push_back(std::make_shared<UIMailMessage::Info>(gift));
    ShowMails();
}

void UIMailMessageList::ShowMails()
{
    // Without a content window nothing is drawn, but the mails stay stored and a run can still
    // work through them.
    if (!ContentWindow)
        return;
    DataList data;
    data.reserve(_mailList.size());
    for (const auto& mail : _mailList)
        data.emplace_back(mail);
    // The pool is kept from one list to the next: only the mails in view are drawn.
    if (IsSet())
        SetSlots(std::move(data));
    else
        Set(0.0f, 0.0f, 0.0f, MailBoxHeight, 1, std::move(data));
    // The rows keep the template's name, whichever mail they show.
    ForEachItem([](UIListItemBase& row) { row.GameObject().SetName(RowName); });
    if (_mailList.empty())
        ContentWindow->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, 0.0f);
}

bool UIMailMessageList::RemoveRow(const std::string& id)
{
    const auto it = std::find_if(_mailList.begin(), _mailList.end(),
                                 [&id](const std::shared_ptr<UIMailMessage::Info>& mail) { return mail->Gift._id == id; });
    if (it == _mailList.end())
        return false;
    // The id leaves the queue along with the mail, so a run never requests a mail already taken
    // off the list.
    DropPending(id);
    _mailList.erase(it);
    ShowMails();
    return true;
}

void UIMailMessageList::DropPending(const std::string& id)
{
    std::erase(_receiveMailList, id);
}

void UIMailMessageList::StartRun()
{
    _receiveMailList.clear();
    _errorPacket.reset();
    _emptyReply = false;
    _rewardMsg = std::make_shared<Msg_Popup_Reward>();
    // Expired ids are collected first and removed after the loop, because RemoveRow erases from
    // the very list being walked.
    std::vector<std::string> expired;
    for (const auto& mail : _mailList)
    {
        if (mail->IsExpire())
            expired.push_back(mail->Gift._id);
        else
            _receiveMailList.push_back(mail->Gift._id);
    }
    // With nothing to request, the run never begins: the mode stays off, the network dialogs are
    // untouched and expired mails remain listed.
    if (_receiveMailList.empty())
        return;
    _allReceiveMode = true;
    for (const auto& id : expired)
        RemoveRow(id);
    SendNext();
}

void UIMailMessageList::SendNext()
{
    if (_receiveMailList.empty())
    {
        EndRun();
        return;
    }
    _sendMailID = _receiveMailList.front();
    _sentPacket = std::make_shared<Network::Packet_GiftReceive>(_sendMailID);
    // The network layer's dialogs must be off before the request goes out, so both messages are
    // sent immediately and in this order. It is repeated for every request of the run.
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
    // Applies to any receive reply, also one that is not the run's own: the mail it names goes and
    // its rewards are added, but only the run's own reply moves the queue on.
    RemoveRow(deleted);
    if (reply)
        kit::AddRewards(*_rewardMsg, reply->rewards);
    // Rewards that all have an amount of 0 count as granting nothing.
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
    DropPending(_sendMailID);
    SendNext();
}

void UIMailMessageList::OnError(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // Only the failure of the run's own request counts; another call's failure is not this
    // mail's.
    if (packet != _sentPacket)
        return;
    // The first failure is kept and later ones are ignored, as EndRun reports a single error at
    // most.
    if (!_errorPacket)
        _errorPacket = packet;
    // Only the queue loses the failed mail; it stays listed and can be taken again.
    DropPending(_sendMailID);
    SendNext();
}

void UIMailMessageList::ReportEmptyReceive()
{
    // A claimed mail whose reply grants nothing: the player is told and the mailbox comes
    // again from the server.
    ui::ReportResultlessReply(*this, "UIMail receive", {std::make_shared<Network::Packet_GiftList>()});
}

// Shows one result at most. Rewards win over everything, so a run that took two mails and failed
// on a third reports no error. Without rewards a failure comes before an empty reply, and a
// failure with no text is passed over silently. The run's state is cleared afterwards, since the
// error dialog reads the kept packet.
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
    _sendMailID.clear();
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
        NoMail->SetActive(_mailList.empty());
}
