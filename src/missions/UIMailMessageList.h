#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/Ref.h"
#include "net/GiftInfo.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class RectTransform;
} // namespace ui
} // namespace engine

namespace Network
{
class Packet_Base;
} // namespace Network

class UIMailMessage;

/// The mail list: rebuilt from each list reply; runs the receive-all, one request at a time,
/// ending in one merged reward dialog.
class UIMailMessageList : public UIBase
{
public:
    static constexpr float MailBoxHeight = 120.0f;

    std::string MailMessageObject;
    engine::Ref<engine::ui::RectTransform> MailListContent;
    engine::Ref<engine::GameObject> NoMail;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The shown rows, in reply order.
    std::vector<UIMailMessage*> Rows() const;
    bool AllReceiveMode() const { return _allReceiveMode; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void SetList(const std::vector<Network::GiftInfo>& gifts);
    void StartRun();
    void SendNext();
    void EndRun();
    void OnReceiveReply(const std::shared_ptr<Network::Packet_Base>& packet);
    void OnError(const std::shared_ptr<Network::Packet_Base>& packet);
    /// Destroys and drops the first row of `id`; false when none matches.
    bool RemoveRow(const std::string& id);
    void DropPending(const UIMailMessage* row);
    void ShowRewardDialog();
    void ReportEmptyReceive();
    void UpdateNoMail();

    std::vector<engine::Ref<UIMailMessage>> _mailList;
    bool _allReceiveMode = false;
    std::vector<engine::Ref<UIMailMessage>> _receiveMailList;
    std::shared_ptr<Msg_Popup_Reward> _rewardMsg;
    engine::Ref<UIMailMessage> _sendMailMessage;
    // The request of the run under way: only its own reply or failure moves the run on.
    std::shared_ptr<Network::Packet_Base> _sentPacket;
    std::shared_ptr<Network::Packet_Base> _errorPacket;
    /// A reply of the run received its mail and granted nothing.
    bool _emptyReply = false;
};
