#pragma once
// The raid lobby "UIGuild_Cooperative" is made of the stage panel with its carousel and boss
// portraits, the recommended heroines, the raid team panel with the guild buffs and the guild
// point bar, each a bus listener of its own in its own file. Here: the stage carousel's moves,
// which the lobby's panels and the ready screen's arrows share.

#include <cstdint>

namespace guild_raid
{

/// The carousel's move from `index` among `count` stages: left from the first goes to the
/// last, right from the last to the first. With no stages it stays at 0.
int32_t MoveLeft(int32_t index, int32_t count);
int32_t MoveRight(int32_t index, int32_t count);

} // namespace guild_raid
