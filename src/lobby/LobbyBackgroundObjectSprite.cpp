/*
 * Maps a period to a sprite name by its number and leaves showing and fading to the base class.
 */
#include "lobby/LobbyBackgroundObjectSprite.h"

namespace
{

size_t DayNumber(Type_LobbyDay day)
{
    return static_cast<size_t>(day);
}

} // namespace

std::string LobbyBackgroundObjectSprite::NameOf(Type_LobbyDay day) const
{
    const size_t number = DayNumber(day);
    // With three names, number 3 gives an empty name, which shows nothing.
    return number < ImageNameList.size() ? ImageNameList[number] : std::string();
}

void LobbyBackgroundObjectSprite::SetImpl(Type_LobbyDay day)
{
    ShowName(NameOf(day));
}

void LobbyBackgroundObjectSprite::ChangeDayImpl(Type_LobbyDay day, float duration)
{
    FadeToName(NameOf(day), duration);
}
