#pragma once
// A sprite per period, indexed by the period's number.

#include <array>
#include <string>

#include "lobby/LobbyBackgroundObjectPicture.h"

/// A sprite per period, indexed by the period's number.
class LobbyBackgroundObjectSprite final : public LobbyBackgroundObjectPicture
{
public:
    std::array<std::string, 5> ImageNameList;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;

private:
    std::string NameOf(Type_LobbyDay day) const;
};
