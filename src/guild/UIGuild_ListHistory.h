#pragma once
// The joined window's feed: the guild's events and the members' chat lines, newest at the
// bottom, each with its age; and the chat input that sends a line.

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/GuildHistoryInfo.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class ContentSizeFitter;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
} // namespace ui
} // namespace engine

/// One bubble of a feed row: the entry text, its age, and the bubble's rectangle whose height
/// follows the text (its fitter, when there is one, is laid out as the text is set).
class UIGuild_HistoryInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Text_History;
    engine::Ref<engine::ui::Text> TMP_LastTime;
    /// The fitter of the text; may be absent.
    engine::Ref<engine::ui::ContentSizeFitter> SizeFilter;
    engine::Ref<engine::ui::RectTransform> TargetTransform;
    /// The bubble's height beyond its text (margins and the age line).
    float Padding = 0.0f;

    void SetHistoryLastTime(const std::string& text);
    void SetHistoryContent(const std::string& text);
    /// The bubble's height after its text was laid out.
    float GetSizeOfFilter() const;
};

/// One feed row: one of four bubbles by the entry's action (the player's own chat line, a
/// friend's line, a negative or a positive event), sized to that bubble. Names and chat
/// lines come from players and are drawn without markup.
class UIGuild_List_ItemHistory : public MessageListener
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemHistory";

    enum class HistoryType
    {
        ChatFriend = 0,
        ChatPlayer = 1,
        Negative = 2,
        Positive = 3,
    };

    /// A feed entry with the player model.
    struct GuildHistoryInfo : engine::PayloadObject
    {
        Network::GuildHistoryInfo HistoryInfo;
        std::shared_ptr<Data_User> UserData;
    };

    engine::Ref<engine::GameObject> Positive;
    engine::Ref<engine::GameObject> Negative;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> Friend;
    std::vector<engine::Ref<engine::ui::Image>> Image_Portrait;
    std::array<engine::Ref<UIGuild_HistoryInfo>, 4> HistoryInfos;
    engine::Ref<engine::ui::RectTransform> PositionTransform;

    void SetHistoryInfo(std::shared_ptr<GuildHistoryInfo> entry);
    const std::shared_ptr<GuildHistoryInfo>& Info() const { return _info; }

    /// The bubble an entry shows (none for a raid buff entry) and the one whose height the
    /// row takes.
    static std::optional<HistoryType> ShownBubble(const Network::GuildHistoryInfo& entry, const std::string& myId);
    static HistoryType SizedBubble(const Network::GuildHistoryInfo& entry, const std::string& myId);
    /// The entry's text by its action.
    static std::string EntryText(const Network::GuildHistoryInfo& entry);
    /// When the entry happened, from the hexadecimal seconds of its id's first eight
    /// characters; none when they are missing or not hexadecimal.
    static std::optional<std::chrono::system_clock::time_point> EntryTime(const std::string& id);

private:
    std::shared_ptr<GuildHistoryInfo> _info;
};

/// The feed: a full history replaces the rows, a new entry appends one, a leave, a
/// dissolution or a kick empties it; it scrolls to the bottom after each change. The send
/// button (and submitting the input) sends a chat line of at most 60 characters; the line
/// shows when the server pushes it back.
class UIGuild_ListHistory : public UIBase
{
public:
    static constexpr int ChatLimit = 60;

    engine::Ref<engine::ui::InputField> Input_Chat;
    engine::Ref<engine::ui::Button> Button_Send;
    engine::Ref<engine::ui::RectTransform> TargetContent;
    std::string SlotPrefeb = UIGuild_List_ItemHistory::SlotTemplate;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void ClearHistory();
    void OnClickSend();
    const std::vector<std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo>>& Entries() const
    {
        return _listInfo;
    }
    /// The row objects under the content, in order.
    std::vector<UIGuild_List_ItemHistory*> Rows() const;

    /// Replaces the feed with `entries`.
    void SetHistories(const std::vector<Network::GuildHistoryInfo>& entries);
    /// Appends one entry.
    void AddHistory(const Network::GuildHistoryInfo& entry);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo> Wrap(const Network::GuildHistoryInfo& entry) const;
    void CreateRow(const std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo>& entry);
    void DestroyRows();
    void ScrollToBottom();

    std::vector<std::shared_ptr<UIGuild_List_ItemHistory::GuildHistoryInfo>> _listInfo;
    engine::Ref<engine::ui::ScrollRect> _scroll;
};
