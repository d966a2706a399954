#include "ui/UIResolutionCanvas.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/ScreenManager.h"

void UIResolutionCanvas::Start()
{
    const int w = engine::Application::ScreenWidth();
    const int h = engine::Application::ScreenHeight();
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (scaler == nullptr || w <= 0 || h <= 0)
        return;
    const float width = static_cast<float>(w);
    const float height = static_cast<float>(h);
    if (width * ScreenManager::UIBaseHeight / height < ScreenManager::UIBaseWidth)
        scaler->SetReferenceResolution(
            {scaler->ReferenceResolution().x, height * ScreenManager::UIBaseWidth / width});
}
