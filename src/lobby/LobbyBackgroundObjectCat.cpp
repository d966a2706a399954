#include "lobby/LobbyBackgroundObjectCat.h"

#include <algorithm>

#include "engine/Random.h"

std::string LobbyBackgroundObjectCat::ImageNameOf(Type_LobbyDay day) const
{
    const std::vector<std::string>* list = day == Type_LobbyDay::Night       ? &NightImageNameList
                                           : day == Type_LobbyDay::Afternoon ? &AfternoonImageNameList
                                                                             : nullptr;
    if (list == nullptr || list->empty() || _currentIndex < 0)
        return {};
    // The pose is drawn from the afternoon list; a shorter night list repeats its last pose
    // rather than reading past its end.
    const size_t index = std::min(static_cast<size_t>(_currentIndex), list->size() - 1);
    return (*list)[index];
}

void LobbyBackgroundObjectCat::SetImpl(Type_LobbyDay day)
{
    const int32_t count = static_cast<int32_t>(AfternoonImageNameList.size());
    _currentIndex = count > 0 ? engine::Random::Presentation().Range(0, count) : 0;
    ShowName(ImageNameOf(day));
}

void LobbyBackgroundObjectCat::ChangeDayImpl(Type_LobbyDay day, float duration)
{
    FadeToName(ImageNameOf(day), duration);
}
