/*
 * Zooms through a raw camera pointer held by both lambdas, so the tween needs the camera as its
 * target.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/Camera.h"
#include "engine/tween/Tweening.h"

namespace engine::tween
{

Tween OrthoSize(Camera& camera, float end, float duration)
{
    Camera* c = &camera;
    return To([c] { return c->OrthographicSize(); }, [c](float size) { c->SetOrthographicSize(size); }, end, duration)
        .SetTarget(c);
}

} // namespace engine::tween
