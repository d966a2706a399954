#pragma once
// The seam through which a unit's models join the black screen's fade.

#include "core/MessageListener.h"

namespace engine
{
class GameObject;
}

/// The set of drawn objects of one unit that the battle's black screen fades (the
/// presentation's `BattleObjectAlphaByBlackScreen` implements it, a bus participant that hears
/// the black screen's requests).
class BattleUnitBlackScreen : public MessageListener
{
public:
    virtual void AddRenderObject(engine::GameObject* target) = 0;
    virtual void RemoveRenderObject(engine::GameObject* target) = 0;
};
