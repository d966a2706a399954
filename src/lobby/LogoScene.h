#pragma once
// The logo scene.

#include <string_view>

#include "engine/Math.h"
#include "ui/kit/Theme.h"

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene "LogoScene", the first one after the first scene: its root carries a canvas, a
/// plain backdrop and the logo screen (UILogo, on the logo image), with the developer
/// server-choice panel "ServerSelection" built hidden beside it.
class LogoScene
{
public:
    static constexpr std::string_view LogoSprite = "Sprites/logo";
    static constexpr engine::Color BackdropColor = Theme::LogoBackdrop;

    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};
