#pragma once
// A floating decoration of the tower floors screen.

#include "core/MessageListener.h"
#include "engine/tween/Tween.h"

/// Bobs its object up or down (drawn from the engine's presentation random, even odds) by
/// `_moveDuration` units over `_moveTime` seconds with an in-out quadratic ease, and back,
/// for as long as it lives.
class UIPhantomTower_DecorationMove : public MessageListener
{
public:
    float _moveDuration = 20.0f;
    float _moveTime = 2.0f;

    bool MovesUp() const { return _up; }

protected:
    void Start() override;
    void OnDestroyImpl() override;

private:
    engine::tween::Tween _move;
    bool _up = true;
};
