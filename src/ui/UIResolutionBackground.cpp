#include "ui/UIResolutionBackground.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenManager.h"

void UIResolutionBackground::Start() { UpdateScale(); }

void UIResolutionBackground::Update()
{
    if (engine::Application::ScreenWidth() != _width || engine::Application::ScreenHeight() != _height)
        UpdateScale();
}

void UIResolutionBackground::UpdateScale()
{
    constexpr float baseWidth = ScreenManager::UIBaseWidth;
    constexpr float baseHeight = ScreenManager::UIBaseHeight;
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(gameObject());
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

    _width = engine::Application::ScreenWidth();
    _height = engine::Application::ScreenHeight();
    if (_width <= 0 || _height <= 0)
        return;
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    const float width720 = w * baseHeight / h;
    const float scale = width720 < baseWidth ? (h * baseWidth / w) / baseHeight : width720 / baseWidth;
    transform().SetLocalScale({scale, scale, 1.0f});
}
