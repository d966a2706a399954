#pragma once
// Swaps an image's material for a grayscale one.

#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
}

/// Draws the image of its object in gray while enabled (the default). The renderer's
/// materials are what the render seam can draw: the image's own drawing, and the shader
/// "UIGrayscale", which is the seam's grayscale flag; a shader the renderer does not know
/// gives no material, and the image is then left as it is.
class UIGrayscale : public engine::Component
{
public:
    static constexpr std::string_view ShaderName = "UIGrayscale";

    /// How the image is drawn.
    struct Material
    {
        bool Grayscale = false;
    };
    /// The material of the shader named `shaderName`; none for an unknown shader.
    static std::optional<Material> CreateMaterial(std::string_view shaderName);

    void SetEnable(bool enable);
    void UpdateImage();

protected:
    void Awake() override;

private:
    bool _enable = true;
    std::optional<Material> _default;
    std::optional<Material> _gray;
    engine::Ref<engine::ui::Image> _image;
};
