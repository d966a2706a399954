#pragma once
// A cat in a random pose: a new pose at every application of a period, the same pose
// through an animated change; seen in the afternoon and at night only.

#include <string>
#include <vector>

#include "lobby/LobbyBackgroundObjectPicture.h"

/// A cat in a random pose: a new pose at every application of a period, the same pose
/// through an animated change; seen in the afternoon and at night only.
class LobbyBackgroundObjectCat final : public LobbyBackgroundObjectPicture
{
public:
    std::vector<std::string> AfternoonImageNameList;
    std::vector<std::string> NightImageNameList;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;
    int32_t CurrentIndex() const { return _currentIndex; }
    /// The sprite name of the current pose for `day`; empty outside the afternoon and night.
    std::string ImageNameOf(Type_LobbyDay day) const;

private:
    int32_t _currentIndex = 0;
};
