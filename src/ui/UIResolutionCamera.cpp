#include "ui/UIResolutionCamera.h"

#include "engine/Application.h"
#include "ui/ScreenManager.h"

void UIResolutionCamera::Start()
{
    MessageListener::Start();
    UpdateResolution();
}

void UIResolutionCamera::Update()
{
    MessageListener::Update();
    if (engine::Application::ScreenWidth() != _width || engine::Application::ScreenHeight() != _height)
        UpdateResolution();
}

void UIResolutionCamera::UpdateResolution()
{
    _width = engine::Application::ScreenWidth();
    _height = engine::Application::ScreenHeight();
    if (_width <= 0 || _height <= 0)
        return;
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    const float width720 = w * ScreenManager::UIBaseHeight / h;
    _orthographicSize = width720 <= ScreenManager::UIBaseWidth ? BaseOrthographicSize
                                                               : (h * ScreenManager::UIBaseWidth / w) * 0.005f;
}
