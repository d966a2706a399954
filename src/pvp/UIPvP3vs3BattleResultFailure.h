/*
 * The loss side of the shared 3v3 result screen: it reports no win and offers `FailText` as the
 * big text.
 */
#pragma once

#include "engine/Ref.h"
#include "pvp/UIPvP3vs3BattleResult.h"

namespace engine
{
class GameObject;
}

class UIPvP3vs3BattleResultFailure : public UIPvP3vs3BattleResultBase
{
public:
    engine::Ref<engine::GameObject> FailText;

protected:
    bool IsWin() const override { return false; }
    engine::GameObject* BigText() const override { return FailText.Get(); }
};
