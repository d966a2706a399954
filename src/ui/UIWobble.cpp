#include "ui/UIWobble.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"

void UIWobble::Start(engine::Transform& transform, const engine::Ref<engine::GameObject>& owner, float degree,
                     float duration)
{
    Stop();
    engine::Transform* target = &transform;
    const auto getter = [target, owner] { return owner ? target->LocalRotation() : 0.0f; };
    const auto setter = [target, owner](float value) {
        if (owner)
            target->SetLocalRotation(value);
    };
    const std::shared_ptr<engine::tween::Tween> holder = _tween;
    *_tween = engine::tween::To(getter, setter, degree, duration)
                  .SetTarget(*target)
                  .OnComplete([holder, getter, setter, degree, duration, target, owner] {
                      if (owner)
                          *holder = engine::tween::To(getter, setter, -degree, duration)
                                        .SetTarget(*target)
                                        .SetLoops(-1, engine::tween::LoopType::Yoyo);
                  });
}

void UIWobble::Stop()
{
    _tween->Kill();
}
