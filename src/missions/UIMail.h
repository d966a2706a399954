#pragma once
// The mailbox "UIMail": the gifts the server holds, taken one by one or all in one run.

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/Ref.h"
#include "net/GiftInfo.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class ReminingTimeChecker;
class UICommonIllustImage;
class UICommonRewardSlot;
class UICommonSpeechNPC;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace Network
{
class Packet_Base;
} // namespace Network

/// The popup's controller: asks for the mail list on the first model, whenever the
/// application regains the focus and after each daily re-sync; sets the guide's picture.
class UIMailWindow : public UIBase
{
public:
    static constexpr const char* PopupName = "UIMail";
    static constexpr const char* GuideIllust = "erel";

    engine::Ref<UICommonSpeechNPC> NPC;
    engine::Ref<UICommonIllustImage> NPCIllust;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnEnable() override;

private:
    void RequestList();
};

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

/// The receive-all button: its look follows the gift count; a click asks the list for a run.
class UIMail_Button_AllReceive : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowLook();
};

/// Registers "UI/UIMail" and its row "UI/CommonUI/UIMailMessage" (part of
/// RegisterMissionTemplates).
void RegisterMailTemplates();
