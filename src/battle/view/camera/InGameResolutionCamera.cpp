/*
 * Turns the safe area into an orthographic size, sets it on the camera and announces it.
 */
#include "battle/view/camera/InGameResolutionCamera.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

float InGameResolutionCamera::FitSize(float width, float height)
{
    // Keeps the divisions below from meeting a zero; the reference size, 3.6, stands in.
    if (width <= 0.0f || height <= 0.0f)
        return ReferenceHeight * ReferenceUnitsPerPixel;
    // 960 × 720 gives 960 < 1280, so the size grows to 720 × 1280 / 960 × 0.005 = 4.8.
    if (width * ReferenceHeight / height < ReferenceWidth)
        return height * ReferenceWidth / width * ReferenceUnitsPerPixel;
    return ReferenceHeight * ReferenceUnitsPerPixel;
}

void InGameResolutionCamera::Start()
{
    UpdateResolution(engine::Application::SafeArea());
}

void InGameResolutionCamera::UpdateResolution(engine::Rect safeArea)
{
    _width = safeArea.width;
    _height = safeArea.height;
    const float size = FitSize(_width, _height);
    if (engine::Camera* camera = GameObject().GetComponent<engine::Camera>())
        camera->SetOrthographicSize(size);
    MessageManager::SendMessage(MessageID::Event_Resolution_ChangedCameraSize, engine::Payload(size));
}
