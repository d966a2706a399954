#pragma once
// What the guild screens share: the join conditions and their choosers, a player's rank in a
// guild, and the guild level's exp text and bar.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageID.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class Data_Guild;

namespace Network
{
class GuildPacket_Base;
}

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

namespace guild_rules
{

/// The minimum account levels of the five join-level choices, "ui_guild_join_limit_1" to _5.
inline constexpr int32_t JoinLevels[] = {0, 10, 30, 50, 70};
inline constexpr int JoinLimitCount = 5;
inline constexpr int JoinShapeCount = 2;

/// "ui_guild_join_limit_" + (index + 1) and "ui_guild_join_shape_" + (index + 1).
std::string JoinLimitKey(int index);
std::string JoinShapeKey(int index);
/// The choice of a join level; none for a level that is not one of the five.
std::optional<int> JoinLimitIndexOf(int32_t userLevel);
/// The level of a choice; 0 outside the five.
int32_t JoinLevelOf(int index);

/// A player's rank in a guild (the enum values are those of the member rows).
enum class GuildGrade : int32_t
{
    Normal = 0,
    SubOwner = 1,
    Onwer = 2,
};
bool IsMember(const Data_Guild& guild, std::string_view userId);
bool IsWaiting(const Data_Guild& guild, std::string_view userId);
/// Owner by the owner id, manager by the manager list, else a plain member.
GuildGrade GradeOf(const Data_Guild& guild, std::string_view userId);

/// The exp text and bar of a guild's level: "MAX" and full at the last level, else the exp
/// earned in the level over the exp the level needs.
struct ExpView
{
    std::string text;
    float fraction = 0.0f;
};
ExpView ExpOf(const Data_Guild& guild);

/// One choice list with wrap-around (join level or join shape), drawn on a label. The label
/// shows the text of the current key; with `nameLabel` its object also takes the key as its
/// name.
class Chooser
{
public:
    Chooser() = default;
    Chooser(std::vector<std::string> keys, bool nameLabel) : _keys(std::move(keys)), _nameLabel(nameLabel) {}

    engine::Ref<engine::ui::Text> Label;

    int Index() const { return _index; }
    int Count() const { return static_cast<int>(_keys.size()); }
    /// Moves to `index` when it is a choice, and draws.
    void Select(int index);
    void Next() { Select(_keys.empty() ? 0 : (_index + 1) % Count()); }
    void Previous() { Select(_keys.empty() ? 0 : (_index + Count() - 1) % Count()); }
    void Show();

private:
    std::vector<std::string> _keys;
    bool _nameLabel = false;
    int _index = 0;
};

/// The two choosers of the join conditions, at their first entries.
Chooser LimitChooser(bool nameLabel);
Chooser ShapeChooser(bool nameLabel);

/// The guild call that `msgID` reports as failed: Response_Net_GuildError, or
/// Response_Net_Error for a code the channel answers with a dialog of its own; else null.
std::shared_ptr<Network::GuildPacket_Base> FailedGuildCall(MessageID msgID, const engine::Payload& data);

/// The translated text of a key.
std::string Text(std::string_view key);

/// How long ago, as the member rows and the feed write it: under an hour the whole minutes
/// and "ui_ago_minute", under a day the whole hours and "ui_ago_hour", else the whole days
/// and "ui_ago_day", number and text joined (fractions cut off).
std::string AgoText(std::chrono::seconds span);

/// Draws the portrait of heroine `heroId` in `skin` on `image`; the image hides when the
/// heroine has no row or the pack no picture.
void ShowPortrait(engine::ui::Image& image, int32_t heroId, int32_t skin);
/// Whether heroine `heroId` has a row (0 has none).
bool HasHeroine(int32_t heroId);

} // namespace guild_rules
