/*
 * Supplies the shared result screen with the loss verdict and the text object that goes with it.
 */
#pragma once

#include "engine/Ref.h"
#include "pvp/UIPvPBattleResult.h"

namespace engine
{
class GameObject;
}

class UIPvPBattleResultFailure : public UIPvPBattleResultBase
{
public:
    engine::Ref<engine::GameObject> LoseText;

protected:
    bool IsWin() const override { return false; }
    engine::GameObject* BigText() const override { return LoseText.Get(); }
};
