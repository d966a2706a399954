/*
 * Starts an endless up and down tween on the object's local height and stops it when the object is
 * destroyed.
 */
#include "modes/UIPhantomTower_DecorationMove.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweening.h"

void UIPhantomTower_DecorationMove::Start()
{
    MessageListener::Start();
    _up = engine::Random::Presentation().Range(0, 2) == 0;
    engine::Transform& transform = GameObject().Transform();
    // Despite its name, _moveDuration is a distance: from a local y of 100 the defaults give 120
    // or 80.
    const float target = transform.LocalPosition().y + (_up ? _moveDuration : -_moveDuration);
    _move = engine::tween::LocalMoveY(transform, target, _moveTime)
                .SetEase(engine::tween::Ease::InOutQuad)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UIPhantomTower_DecorationMove::OnDestroyImpl()
{
    // The tween loops without end on this object's transform, so it must be stopped before the
    // object is gone.
    _move.Kill();
    MessageListener::OnDestroyImpl();
}
