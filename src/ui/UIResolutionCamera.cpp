/*
 * Recomputes the camera's orthographic size at the start and when the screen differs from the
 * stored one.
 */
#include "ui/UIResolutionCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include "ui/ScreenManager.h"

void UIResolutionCamera::Start()
{
    MessageListener::Start();
    UpdateResolution();
}

void UIResolutionCamera::Update()
{
    MessageListener::Update();
    if (ScreenManager::CurrentScreen() != _screen)
        UpdateResolution();
}

void UIResolutionCamera::UpdateResolution()
{
    // Stored before the early returns, so an empty screen or an absent camera is not tried again
    // every frame.
    _screen = ScreenManager::CurrentScreen();
    if (_screen.IsEmpty())
        return;
    auto* camera = GetComponent<engine::Camera>();
    if (camera == nullptr)
        return;
    // The size is half the visible height. A 2:1 screen gives 640 * 0.005 = 3.2, and at 16:9 both
    // branches give 3.6, so the view does not jump there.
    camera->SetOrthographicSize(_screen.WidthAtBaseHeight() <= ScreenManager::UIBaseWidth
                                    ? BaseOrthographicSize
                                    : _screen.HeightAtBaseWidth() * 0.005f);
}
