#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/Ref.h"
#include "missions/UIMailMessage.h"
#include "net/GiftInfo.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Network
{
class Packet_Base;
} // namespace Network

/// The mail list, a recycled list whose pooled rows show the mails in view: its mails are
/// replaced by each list reply; it runs the receive-all over the mails' ids, one request at a
/// time, ending in one merged reward dialog.
class UIMailMessageList : public UIListVertical
{
public:
    static constexpr float MailBoxHeight = 120.0f;

    engine::Ref<engine::GameObject> NoMail;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Replaces the listed mails with `gifts`, in reply order; a run under way drops what it
    /// had still to send, as those mails are listed anew.
    void SetList(const std::vector<Network::GiftInfo>& gifts);
    /// The rows that show a mail, in list order.
    std::vector<UIMailMessage*> Rows() const;
    /// The ids of every listed mail, shown or not, in list order.
    std::vector<std::string> MailIDs() const;
    bool AllReceiveMode() const { return _allReceiveMode; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void StartRun();
    void SendNext();
    void EndRun();
    void OnReceiveReply(const std::shared_ptr<Network::Packet_Base>& packet);
    void OnError(const std::shared_ptr<Network::Packet_Base>& packet);
    /// Drops the first mail of `id` from the list and from the run; false when none matches.
    bool RemoveRow(const std::string& id);
    void DropPending(const std::string& id);
    /// The rows drawn again from the mails as they stand.
    void ShowMails();
    void ShowRewardDialog();
    void ReportEmptyReceive();
    void UpdateNoMail();

    std::vector<std::shared_ptr<UIMailMessage::Info>> _mailList;
    bool _allReceiveMode = false;
    /// The ids the run has still to send, in list order.
    std::vector<std::string> _receiveMailList;
    std::shared_ptr<Msg_Popup_Reward> _rewardMsg;
    std::string _sendMailID;
    // The request of the run under way: only its own reply or failure moves the run on.
    std::shared_ptr<Network::Packet_Base> _sentPacket;
    std::shared_ptr<Network::Packet_Base> _errorPacket;
    /// A reply of the run received its mail and granted nothing.
    bool _emptyReply = false;
};
