/*
 * Sizes the background image in base units first and then scales the whole object to cover the
 * screen. Update compares the current screen with the one stored by UpdateScale, so the work is
 * repeated only after a change.
 */
#include "ui/UIResolutionBackground.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenManager.h"

void UIResolutionBackground::Start()
{
    UpdateScale();
}

void UIResolutionBackground::Update()
{
    if (ScreenManager::CurrentScreen() != _screen)
        UpdateScale();
}

void UIResolutionBackground::UpdateScale()
{
    constexpr float baseWidth = ScreenManager::UIBaseWidth;
    constexpr float baseHeight = ScreenManager::UIBaseHeight;
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(GameObject());
    // Each fitting starts again from the native size, so repeated calls do not build on earlier
    // results. A native size of 1000 by 500 becomes 1440 by 720.
    if (auto* image = GetComponent<engine::ui::Image>(); image != nullptr && image->SetNativeSize())
    {
        const engine::Vector2 native = rect.Size();
        if (native.y > 0.0f)
        {
            rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal,
                                           std::max(native.x * baseHeight / native.y, baseWidth));
            rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, baseHeight);
        }
    }

    // Stored even when empty, so that Update waits for a different size instead of fitting every
    // frame.
    _screen = ScreenManager::CurrentScreen();
    if (_screen.IsEmpty())
        return;
    const float width = _screen.WidthAtBaseHeight();
    // The side that exceeds the base decides: a 4:3 screen gives 960 / 720 = 1.33, a 2:1 screen
    // 1440 / 1280 = 1.125.
    const float scale = width < baseWidth ? _screen.HeightAtBaseWidth() / baseHeight : width / baseWidth;
    Transform().SetLocalScale({scale, scale, 1.0f});
}
