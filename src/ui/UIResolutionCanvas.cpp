/*
 * Raises the canvas scaler's reference height once, at the start, on screens narrower than the
 * base proportions.
 */
#include "ui/UIResolutionCanvas.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/ScreenManager.h"

void UIResolutionCanvas::Start()
{
    const ScreenManager::ScreenSize screen = ScreenManager::CurrentScreen();
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    // An empty screen has no proportions to match, so the reference stays as it was.
    if (scaler == nullptr || screen.IsEmpty())
        return;
    if (screen.WidthAtBaseHeight() < ScreenManager::UIBaseWidth)
        scaler->SetReferenceResolution({scaler->ReferenceResolution().x, screen.HeightAtBaseWidth()});
}
