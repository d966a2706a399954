#pragma once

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
#include "model/Data_User.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

class UIGuild_HistoryInfo;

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
