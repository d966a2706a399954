/*
 * Moves an object to a world point, swapping x and y for screen coordinates when a main camera
 * exists and the object has a RectTransform.
 */
#include "battle/cards/WorldAnchor.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void PlaceOverWorldPoint(engine::GameObject& element, engine::Vector3 world)
{
    engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr && element.GetComponent<engine::ui::RectTransform>() != nullptr)
    {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        world = {screen.x, screen.y, world.z};
    }
    element.Transform().SetPosition(world);
}
