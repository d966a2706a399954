/*
 * Steps a stage index with wrap-around, so index 0 of 4 moves left to 3.
 */
#include "guild/UIGuild_Cooperative.h"


namespace guild_raid
{

int32_t MoveLeft(int32_t index, int32_t count)
{
    if (count < 1)
        return 0;
    return index < 1 ? count - 1 : index - 1;
}

int32_t MoveRight(int32_t index, int32_t count)
{
    if (count < 1)
        return 0;
    return index < count - 1 ? index + 1 : 0;
}

} // namespace guild_raid
