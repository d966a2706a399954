#pragma once
// The river reflection: gives its renderer the river material once.

#include "lobby/LobbyBackgroundObjectBase.h"

/// The river reflection: gives its renderer the river material once.
class LobbyBackgroundObjectReflection final : public LobbyBackgroundObjectBase
{
public:
    static constexpr const char* MaterialName = "LobbyBackRiver";

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;

private:
    void Init();
    bool _init = false;
};
