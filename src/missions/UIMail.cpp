#include "missions/UIMail.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "ui/ResultlessReply.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSpeechNPC.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Rewards.h"
#include "ui/kit/Theme.h"

namespace
{

using Network::PacketID;

std::shared_ptr<Network::Packet_Base> PacketOf(const engine::Payload& data)
{
    return data.As<Network::Packet_Base>();
}

engine::Payload Request(std::shared_ptr<Network::Packet_Base> packet)
{
    return engine::Payload(std::move(packet));
}

} // namespace

// Window ----------------------------------------------------------------------------------------

void UIMailWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIMailWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIMailWindow::Start()
{
    if (NPCIllust)
        NPCIllust->SetIllustraion(GuideIllust, 0, false, false, false);
    // The first enabling came before the guide had woken, which clears its line.
    if (NPC)
        NPC->SetSpeech();
}

void UIMailWindow::OnEnable()
{
    UIBase::OnEnable();
    if (NPC)
        NPC->SetSpeech();
}

void UIMailWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    RequestList();
}

void UIMailWindow::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        RequestList();
}

void UIMailWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The day change can bring new mail.
    if (msgID == MessageID::Response_Net_Packet)
        if (const auto packet = PacketOf(data); packet && packet->PacketID == PacketID::UserCheckDaily)
            RequestList();
}

void UIMailWindow::RequestList()
{
    SendMessage(MessageID::Request_Net_Packet, Request(std::make_shared<Network::Packet_GiftList>()));
}

// Row -------------------------------------------------------------------------------------------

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

// List ------------------------------------------------------------------------------------------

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

// Receive-all button ----------------------------------------------------------------------------

void UIMail_Button_AllReceive::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
}

void UIMail_Button_AllReceive::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
}

void UIMail_Button_AllReceive::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    ShowLook();
}

void UIMail_Button_AllReceive::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    ShowLook();
}

void UIMail_Button_AllReceive::ShowLook()
{
    if (!_userData)
        return;
    if (Enable)
        Enable->SetActive(_userData->GiftCount() > 0);
    if (Disable)
        Disable->SetActive(_userData->GiftCount() < 1);
}

void UIMail_Button_AllReceive::OnClickImpl()
{
    SendMessage(MessageID::Call_Post_AllReceive);
}

// Templates -------------------------------------------------------------------------------------

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr const char* RowTemplate = "UI/CommonUI/UIMailMessage";
constexpr int RewardSlots = 5;
constexpr float RewardScale = 0.6f; // of the 110-wide common cell
constexpr float RewardPitch = 72.0f;
constexpr float GuideScale = 0.46f;
constexpr float ListWidth = 760.0f;

engine::ui::Text* TextAt(const char* name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

void BuildRow(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({ListWidth, UIMailMessageList::MailBoxHeight - 8});
    Fill(&root, Theme::InnerPanel);
    auto* row = root.AddComponent<UIMailMessage>();
    // One line, cut at the box's edge: a long subject (raw markup included, shown as typed)
    // would otherwise wrap over the content line below.
    GameObject* titleBox = Placed("TitleBox", &root, {0, 1}, {14, -8}, {220, 30});
    titleBox->AddComponent<engine::ui::Mask>();
    row->Title = TextAt("Title", titleBox, {0, 0.5f}, {0, 0}, {220, 30}, 22, TextAnchor::MiddleLeft);
    row->Title->SetWrap(false);
    row->Content = TextAt("Content", &root, {0, 1}, {14, -40}, {220, 40}, 16, TextAnchor::UpperLeft);
    row->TimeRemaining = TextAt("TimeRemaining", &root, {0, 0}, {14, 6}, {300, 24}, 16);
    // The reward cells keep their own layout (icon and count placed for the full-size cell)
    // and are drawn scaled down, side by side, between the texts and the receive button.
    GameObject* rewards = Placed("RewardInfos", &root, {1, 0.5f}, {-158, 0}, {RewardSlots * RewardPitch, 70});
    for (int i = 0; i < RewardSlots; ++i)
    {
        GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", rewards);
        if (o == nullptr)
            break;
        RectTransform& slot = RectTransform::Of(*o);
        slot.SetAnchors({0, 0.5f}, {0, 0.5f});
        slot.SetPivot({0, 0.5f});
        slot.SetAnchoredPosition({RewardPitch * static_cast<float>(i), 0});
        o->Transform().SetLocalScale({RewardScale, RewardScale, 1});
        row->RewardInfos.emplace_back(o->GetComponent<UICommonRewardSlot>());
    }
    GameObject* receive = Placed("ReceiveButton", &root, {1, 0.5f}, {-12, 0}, {130, 56});
    Fill(receive, Theme::PrimaryButton, true);
    Label(receive, "Text", 20, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_mail_receive"));
    row->ReceiveButton = receive->AddComponent<engine::ui::Button>();
}

GameObject* Look(const char* name, GameObject* parent, engine::Color color, const std::string& label)
{
    GameObject* o = Stretched(name, parent);
    Fill(o, color);
    Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    return o;
}

void BuildMail(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {1140, 620});
    title->SetText(kit::Text("ui_mail_title"));
    text->GameObject().SetActive(false);
    auto* window = root.AddComponent<UIMailWindow>();

    // The guide on the left, her line under her.
    GameObject* guide = Placed("Guide", frame, {0, 0}, {16, 16}, {300, 520});
    // Her animated illustration (900 units tall, its root at her feet) stands on the speech
    // box, scaled down to the panel.
    GameObject* illust = Placed("NPCIllust", guide, {0.5f, 0}, {0, 90}, {300 / GuideScale, 430 / GuideScale});
    illust->Transform().SetLocalScale({GuideScale, GuideScale, 1});
    window->NPCIllust = UICommonIllustImage::AddTo(*illust);
    if (GameObject* figure = window->NPCIllust->Illustration.Get())
    {
        RectTransform& at = RectTransform::Of(*figure);
        at.SetAnchors({0.5f, 0}, {0.5f, 0});
        at.SetAnchoredPosition({0, 0});
    }
    GameObject* speech = Placed("Speech", guide, {0.5f, 0}, {0, 0}, {300, 90});
    Fill(speech, Theme::Dim);
    auto* npc = guide->AddComponent<UICommonSpeechNPC>();
    npc->NPCName = UIMailWindow::GuideIllust;
    npc->TMP_Speech = Label(speech, "Text", 18, TextAnchor::MiddleCenter);
    npc->IllustImage = window->NPCIllust;
    window->NPC = npc;

    // The list on the right.
    GameObject* view = Placed("MailList", frame, {1, 1}, {-20, -76}, {ListWidth, 460});
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("MailListContent", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta({ListWidth, 0});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    GameObject* noMail = Stretched("NoMail", view);
    Label(noMail, "Text", 24, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_mail_empty"));
    auto* list = view->AddComponent<UIMailMessageList>();
    list->MailMessageObject = RowTemplate;
    list->MailListContent = &contentRect;
    list->NoMail = noMail;

    GameObject* all = Placed("Button_AllReceive", frame, {1, 0}, {-20, 16}, {220, 60});
    Fill(all, engine::Color::Clear(), true);
    auto* button = all->AddComponent<UIMail_Button_AllReceive>();
    button->Enable = Look("Enable", all, Theme::PrimaryButton, kit::Text("ui_mail_receive_all"));
    button->Disable = Look("Disable", all, Theme::Slate, kit::Text("ui_mail_receive_all"));
    button->Disable->SetActive(false);
    button->Button = all->AddComponent<engine::ui::Button>();

    auto* close = ui_template::CloseButton(frame);
    close->GameObject().AddComponent<UIWindowBackButton>()->Button = close;
}

} // namespace

void RegisterMailTemplates()
{
    engine::Templates::Register(RowTemplate, BuildRow);
    engine::Templates::Register("UI/" + std::string(UIMailWindow::PopupName), BuildMail);
}
