/*
 * Keeps two ways of drawing one image, the one found on waking and the gray one, and applies the
 * one the enable flag selects.
 */
#include "ui/UIGrayscale.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

std::optional<UIGrayscale::Material> UIGrayscale::CreateMaterial(std::string_view shaderName)
{
    if (shaderName == ShaderName)
        return Material{true};
    return std::nullopt;
}

void UIGrayscale::Awake()
{
    _image = GameObject().GetComponent<engine::ui::Image>();
    if (_image)
    {
        _default = Material{_image->Grayscale()};
        _gray = CreateMaterial(ShaderName);
    }
    UpdateImage();
}

void UIGrayscale::SetEnable(bool enable)
{
    // Before waking there is no image, so the flag is just stored and Awake applies it.
    _enable = enable;
    UpdateImage();
}

void UIGrayscale::UpdateImage()
{
    if (!_image)
        return;
    const std::optional<Material>& material = _enable ? _gray : _default;
    if (material)
        _image->SetGrayscale(material->Grayscale);
}
