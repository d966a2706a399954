/*
 * Keeps a guild's feed as two matched lists, the wrapped entries and the row objects built from
 * them, and sends the chat lines the player types. Guild messages drive it: OnMessage replaces,
 * appends or clears, and each entry to be shown goes through Wrap and CreateRow before the view
 * moves to the bottom. Sending adds no row; OnClickSend only posts a request, and the line appears
 * when an update message brings it. SetUserInfo has to come before the entries it should apply to,
 * because Wrap stores the user pointer held at that moment.
 */
#include "guild/UIGuild_ListHistory.h"

#include <charconv>

#include "game/Audio.h"
#include "game/SlangChecker.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/GuildPacket_Base.h"
#include "net/GuildPacket_Chat.h"
#include "guild/UIGuild_List_ItemHistory.h"

using guild_rules::Text;

// Each id added here has its case in OnMessage; a new message needs both.
void UIGuild_ListHistory::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateGuildHistories);
    AddListener(MessageID::Event_Net_UpdateGuildHistory);
    AddListener(MessageID::Response_Net_Guild);
}

void UIGuild_ListHistory::AwakeImpl()
{
    UIBase::AwakeImpl();
    _scroll = GameObject().GetComponentInChildren<engine::ui::ScrollRect>(true);
    engine::Ref<UIGuild_ListHistory> self = this;
    if (Input_Chat)
    {
        Input_Chat->SetCharacterLimit(ChatLimit);
        if (auto* placeholder = dynamic_cast<engine::ui::Text*>(Input_Chat->Placeholder()))
            placeholder->SetText(Text("ui_chat_limit"));
        // The submitted string is ignored because OnClickSend reads the input itself, so both ways
        // of sending share the same checks. The captured Ref is tested first, so a callback that
        // outlives this component does nothing.
        Input_Chat->OnSubmit().AddListener([self](const std::string&) {
            if (self)
                self->OnClickSend();
        });
    }
    if (Button_Send)
        Button_Send->OnClick().AddListener([self] {
            if (self)
                self->OnClickSend();
        });
}

void UIGuild_ListHistory::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo>
UIGuild_ListHistory::Wrap(const Network::GuildHistoryInfo& entry) const
{
    auto info = std::make_shared<UIGuild_List_ItemHistory::GuildHistoryInfo>();
    info->HistoryInfo = entry;
    info->UserData = _userData;
    return info;
}

std::vector<UIGuild_List_ItemHistory*> UIGuild_ListHistory::Rows() const
{
    std::vector<UIGuild_List_ItemHistory*> rows;
    if (!TargetContent)
        return rows;
    engine::GameObject& content = TargetContent->GameObject();
    // Destroyed rows can still be children while their removal is pending; skipping them keeps the
    // result right straight after DestroyRows.
    for (size_t i = 0; i < content.ChildCount(); ++i)
        if (engine::GameObject* child = content.GetChild(i); child && !child->IsDestroyPending())
            if (auto* row = child->GetComponent<UIGuild_List_ItemHistory>())
                rows.push_back(row);
    return rows;
}

void UIGuild_ListHistory::DestroyRows()
{
    if (!TargetContent)
        return;
    engine::GameObject& content = TargetContent->GameObject();
    for (size_t i = 0; i < content.ChildCount(); ++i)
        if (engine::GameObject* child = content.GetChild(i))
            engine::GameObject::Destroy(child);
}

// The caller's entry stays in _listInfo even when there is no content or no template instance, so
// Entries() can hold more than Rows().
void UIGuild_ListHistory::CreateRow(const std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo>& entry)
{
    if (!TargetContent)
        return;
    engine::GameObject* o = engine::Templates::Instantiate(SlotPrefeb, &TargetContent->GameObject());
    if (o == nullptr)
        return;
    o->Transform().SetLocalScale({1, 1, 1});
    if (auto* row = o->GetComponent<UIGuild_List_ItemHistory>())
        row->SetHistoryInfo(entry);
}

void UIGuild_ListHistory::ScrollToBottom()
{
    if (TargetContent)
    {
        // Size and layout are settled before the scroll is set, since the normalized position is
        // relative to the content's height, with 0 at its lower end.
        engine::GameObject& content = TargetContent->GameObject();
        if (auto* fitter = content.GetComponent<engine::ui::ContentSizeFitter>())
            fitter->Apply();
        if (auto* group = content.GetComponent<engine::ui::VerticalLayoutGroup>())
            group->SetLayout();
    }
    if (_scroll)
        _scroll->SetVerticalNormalizedPosition(0.0f);
}

void UIGuild_ListHistory::SetHistories(const std::vector<Network::GuildHistoryInfo>& entries)
{
    _listInfo.clear();
    for (const auto& entry : entries)
        _listInfo.push_back(Wrap(entry));
    DestroyRows();
    for (const auto& entry : _listInfo)
        CreateRow(entry);
    ScrollToBottom();
}

void UIGuild_ListHistory::AddHistory(const Network::GuildHistoryInfo& entry)
{
    _listInfo.push_back(Wrap(entry));
    CreateRow(_listInfo.back());
    ScrollToBottom();
}

void UIGuild_ListHistory::ClearHistory()
{
    _listInfo.clear();
    DestroyRows();
}

// The click sound plays even for a rejected line. An empty line leaves the input alone, a line
// with slang is wiped, and the length is limited only by the input's own setting from AwakeImpl.
void UIGuild_ListHistory::OnClickSend()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!Input_Chat)
        return;
    const std::string line = Input_Chat->GetText();
    if (line.empty())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_empty_chat"));
        return;
    }
    if (SlangChecker(line).CheckSlang())
    {
        Input_Chat->SetText("");
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_contain_slang"));
        return;
    }
    auto chat = std::make_shared<Network::GuildPacket_Chat>();
    chat->SetRequestObject_String(line);
    // The packet goes out as its base type, the one OnMessage also asks for in a guild response.
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(std::move(chat)));
    Input_Chat->SetText("");
}

void UIGuild_ListHistory::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Net_UpdateGuildHistories:
        if (const auto entries = data.As<std::vector<Network::GuildHistoryInfo>>())
            SetHistories(*entries);
        break;
    case MessageID::Event_Net_UpdateGuildHistory:
        if (const auto entry = data.As<Network::GuildHistoryInfo>())
            AddHistory(*entry);
        break;
    // A payload that doesn't give a guild packet is passed over. Only these two packet ids clear
    // the feed; other guild responses leave it as it is.
    case MessageID::Response_Net_Guild:
        if (const auto packet = data.As<Network::GuildPacket_Base>();
            packet && (packet->PacketID == Network::GuildPacketID::Leave ||
                       packet->PacketID == Network::GuildPacketID::Delete))
            ClearHistory();
        break;
    default:
        break;
    }
}
