/*
 * Draws one feed entry by choosing a bubble from its action, filling in text and age, and fitting
 * the row's height to the result. The static helpers work from the entry and the player's id
 * alone, and SetHistoryInfo combines them. Text has to be set before the height is measured,
 * because the row takes its size from the filled bubble.
 */
#include "guild/UIGuild_List_ItemHistory.h"

#include <charconv>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "guild/UIGuild_HistoryInfo.h"

using guild_rules::Text;

namespace
{
// A string rather than a char, because this character takes two bytes in UTF-8.
constexpr const char* NoBreakSpace = "\u00A0";

// Each line feed becomes one no-break space, so "a\n\nb" keeps two of them between the letters.
// Going byte by byte is sound for UTF-8, where no part of a longer character equals '\n'.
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

std::optional<std::chrono::system_clock::time_point> UIGuild_List_ItemHistory::EntryTime(const std::string& id)
{
    if (id.size() < 8)
        return std::nullopt;
    uint32_t seconds = 0;
    const char* first = id.data();
    // Eight hexadecimal digits always fit in 32 bits, so overflow cannot occur. Parsing stops
    // without an error at the first other character, hence the check on end: "65a0zz11" would
    // otherwise pass as 0x65a0. An id starting "0000003c" gives 60 seconds after the epoch.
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

// Unlike ShownBubble this always gives a bubble, since the row needs a height even when nothing is
// shown: a raid buff entry falls through to Positive. So does an action not listed here.
UIGuild_List_ItemHistory::HistoryType UIGuild_List_ItemHistory::SizedBubble(const Network::GuildHistoryInfo& entry,
                                                                            const std::string& myId)
{
    const std::string& action = entry.action;
    // A chat line without a sender counts as a friend's.
    if (action == "chat")
        return entry.source_user && entry.source_user->user_id == myId ? HistoryType::ChatPlayer
                                                                       : HistoryType::ChatFriend;
    if (action == "leave" || action == "kick" || action == "depromote" || action == "level")
        return HistoryType::Negative;
    return HistoryType::Positive;
}

// A missing user gives an empty name and the rest of the sentence stays. The acting player is the
// source and the affected one the target, so "join", "leave" and "kick" name only the target. An
// action without a branch gives empty text.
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
    // The message completes the text key: "2" looks up "ui_history_donation2".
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
    // All four are hidden first, so a row that is filled again does not keep the bubble of its
    // former entry; with a null entry they stay hidden.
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
    // Every bubble gets the text, shown or not, so the one measured below holds this entry's
    // content.
    for (const auto& info : HistoryInfos)
        if (info)
        {
            info->SetHistoryLastTime(age);
            info->SetHistoryContent(text);
        }
    if (const auto shown = ShownBubble(history, myId))
    {
        // The order must follow the values of HistoryType, from ChatFriend = 0 to Positive = 3,
        // because the enum value is the index. HistoryInfos is indexed the same way.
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
        // Half the row's height less half the part's own: a row of 200 and a part of 80 give y =
        // 100 - 40 = 60. Only y changes.
        engine::Vector2 position = PositionTransform->AnchoredPosition();
        position.y = height / 2 - PositionTransform->Size().y / 2;
        PositionTransform->SetAnchoredPosition(position);
    }
}
