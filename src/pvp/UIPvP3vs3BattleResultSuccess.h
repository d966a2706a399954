/*
 * The win side of the shared 3v3 result screen: it reports a win and offers `WinText` as the big
 * text.
 */
#pragma once

#include "engine/Ref.h"
#include "pvp/UIPvP3vs3BattleResult.h"

namespace engine
{
class GameObject;
}

class UIPvP3vs3BattleResultSuccess : public UIPvP3vs3BattleResultBase
{
public:
    engine::Ref<engine::GameObject> WinText;

protected:
    bool IsWin() const override { return true; }
    engine::GameObject* BigText() const override { return WinText.Get(); }
};
