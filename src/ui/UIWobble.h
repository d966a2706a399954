#pragma once
// The swing of a claimable reward chest or box.

#include <memory>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

/// Swings a transform's rotation out to `degree` in `duration` game seconds, then between
/// -`degree` and `degree`, each leg as long, until it is stopped (where it stands) or the
/// object `owner` is gone. Starting again stops the swing that runs.
class UIWobble
{
public:
    UIWobble() = default;
    UIWobble(const UIWobble&) = delete;
    UIWobble& operator=(const UIWobble&) = delete;
    ~UIWobble() { Stop(); }

    void Start(engine::Transform& transform, const engine::Ref<engine::GameObject>& owner, float degree, float duration);
    void Stop();
    bool IsActive() const { return _tween->IsActive(); }

private:
    // Shared with the first leg's completion, which hands it the endless leg.
    std::shared_ptr<engine::tween::Tween> _tween = std::make_shared<engine::tween::Tween>();
};
