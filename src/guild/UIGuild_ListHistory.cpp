#include "guild/UIGuild_ListHistory.h"

#include <charconv>

#include "game/Audio.h"
#include "game/SlangChecker.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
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

using guild_rules::Text;

namespace
{

constexpr const char* NoBreakSpace = "\u00A0";

std::string WithoutLineFeeds(std::string text)
{
    std::string out;
    for (const char c : text)
        if (c == '\n')
            out += NoBreakSpace;
        else
            out += c;
    return out;
}

/// A player's name that the bubble never breaks: its spaces become no-break spaces, so that a
/// name of two words stays on its line with what follows it.
std::string Unbroken(const std::string& name)
{
    std::string out;
    for (const char c : name)
        if (c == ' ')
            out += NoBreakSpace;
        else
            out += c;
    return out;
}

} // namespace

// A bubble ------------------------------------------------------------------------------------

void UIGuild_HistoryInfo::SetHistoryLastTime(const std::string& text)
{
    if (TMP_LastTime)
        TMP_LastTime->SetText(text);
}

void UIGuild_HistoryInfo::SetHistoryContent(const std::string& text)
{
    if (Text_History)
        Text_History->SetText(text);
    if (!SizeFilter)
        return;
    SizeFilter->Apply();
    if (TargetTransform && Text_History)
        TargetTransform->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                                   engine::ui::RectTransform::Of(Text_History->GameObject()).Size().y +
                                                       Padding);
}

float UIGuild_HistoryInfo::GetSizeOfFilter() const
{
    return TargetTransform ? TargetTransform->Size().y : 0.0f;
}

// A row ---------------------------------------------------------------------------------------

std::optional<std::chrono::system_clock::time_point> UIGuild_List_ItemHistory::EntryTime(const std::string& id)
{
    if (id.size() < 8)
        return std::nullopt;
    uint32_t seconds = 0;
    const char* first = id.data();
    const auto [end, error] = std::from_chars(first, first + 8, seconds, 16);
    if (error != std::errc() || end != first + 8)
        return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

std::optional<UIGuild_List_ItemHistory::HistoryType>
UIGuild_List_ItemHistory::ShownBubble(const Network::GuildHistoryInfo& entry, const std::string& myId)
{
    const std::string& action = entry.action;
    if (action == "guild-raid-buff")
        return std::nullopt;
    return SizedBubble(entry, myId);
}

UIGuild_List_ItemHistory::HistoryType UIGuild_List_ItemHistory::SizedBubble(const Network::GuildHistoryInfo& entry,
                                                                            const std::string& myId)
{
    const std::string& action = entry.action;
    if (action == "chat")
        return entry.source_user && entry.source_user->user_id == myId ? HistoryType::ChatPlayer
                                                                       : HistoryType::ChatFriend;
    if (action == "leave" || action == "kick" || action == "depromote" || action == "level")
        return HistoryType::Negative;
    return HistoryType::Positive;
}

std::string UIGuild_List_ItemHistory::EntryText(const Network::GuildHistoryInfo& entry)
{
    const std::string a = entry.source_user ? Unbroken(entry.source_user->name) : "";
    const std::string b = entry.target_user ? Unbroken(entry.target_user->name) : "";
    const std::string& m = entry.message;
    const std::string& action = entry.action;
    if (action == "join")
        return b + Text("ui_history_join");
    if (action == "approve")
        return a + Text("ui_guild_pos1") + b + Text("ui_hostory_confirm");
    if (action == "promote")
        return a + Text("ui_guild_pos1") + " " + b + Text("ui_history_subowner");
    if (action == "ownership")
        return a + Text("ui_guild_pos2") + " " + b + Text("ui_history_owner");
    if (action == "donation")
        return a + Text("ui_guild_pos1") + Text("ui_history_donation" + m);
    if (action == "leave")
        return b + Text("ui_history_leave");
    if (action == "kick")
        return b + Text("ui_history_kick");
    if (action == "depromote")
        return a + Text("ui_guild_pos1") + " " + b + Text("ui_history_depromote");
    if (action == "level")
        return kit::Format("ui_history_levelup", m);
    if (action == "chat")
        return a + NoBreakSpace + ":" + NoBreakSpace + WithoutLineFeeds(m);
    return {};
}

void UIGuild_List_ItemHistory::SetHistoryInfo(std::shared_ptr<GuildHistoryInfo> entry)
{
    _info = std::move(entry);
    for (const auto* bubble : {&Positive, &Negative, &Player, &Friend})
        if (*bubble)
            (*bubble)->SetActive(false);
    if (!_info)
        return;
    const Network::GuildHistoryInfo& history = _info->HistoryInfo;
    const std::string myId = Data_User::UserId();

    // An id that does not begin with eight hexadecimal digits leaves the age empty.
    std::string age;
    if (const auto at = EntryTime(history._id))
        age = guild_rules::AgoText(std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow() - *at));
    const std::string text = EntryText(history);
    for (const auto& info : HistoryInfos)
        if (info)
        {
            info->SetHistoryLastTime(age);
            info->SetHistoryContent(text);
        }
    if (const auto shown = ShownBubble(history, myId))
    {
        const engine::Ref<engine::GameObject>* holders[] = {&Friend, &Player, &Negative, &Positive};
        if (const auto& holder = *holders[static_cast<int>(*shown)])
            holder->SetActive(true);
    }
    // A writer whose heroine has no row keeps the template's portrait.
    if (history.action == "chat" && history.source_user && guild_rules::HasHeroine(history.source_user->profile_hero_id))
        for (const auto& image : Image_Portrait)
            if (image)
                guild_rules::ShowPortrait(*image, history.source_user->profile_hero_id,
                                          history.source_user->profile_hero_skin_id);

    const HistoryType sized = SizedBubble(history, myId);
    const auto& info = HistoryInfos[static_cast<size_t>(sized)];
    const float height = info ? info->GetSizeOfFilter() : 0.0f;
    auto& row = engine::ui::RectTransform::Of(GameObject());
    row.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
    if (history.action == "chat" && PositionTransform)
    {
        engine::Vector2 position = PositionTransform->AnchoredPosition();
        position.y = height / 2 - PositionTransform->Size().y / 2;
        PositionTransform->SetAnchoredPosition(position);
    }
}

// The feed ------------------------------------------------------------------------------------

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
