#pragma once
// The joined window's feed: the guild's events and the members' chat lines, newest at the
// bottom, each with its age (the rows and their bubbles live in their own files); and the chat
// input that sends a line.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/GuildHistoryInfo.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_List_ItemHistory.h"

namespace engine
{
namespace ui
{
class Button;
class InputField;
class RectTransform;
class ScrollRect;
} // namespace ui
} // namespace engine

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
