/*
 * Draws a fixed picture in three layers, backdrop first, then the panel over it and the title
 * last, all sized from the backend's screen size.
 */
#include "app/PlaceholderScreen.h"

#include <algorithm>

#include "engine/RenderBackend.h"

engine::Rect PlaceholderScreen::PanelRect(engine::Vector2 screen)
{
    const float width = screen.x * 0.5f;
    const float height = screen.y * 0.4f;
    return {(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
}

void PlaceholderScreen::OnRender(engine::RenderBackend& backend)
{
    const engine::Vector2 screen = backend.ScreenSize();
    backend.FillRect({0, 0, screen.x, screen.y}, BackdropColor);
    const engine::Rect panel = PanelRect(screen);
    backend.FillRect(panel, PanelColor);
    // The title takes the panel's upper quarter, clear of its centre.
    const float titleHeight = panel.height * 0.25f;
    // On a 1000 pixel high screen the panel is 400, the title strip 100 and the font 60; small
    // screens stop at 8.
    const int size = std::max(8, static_cast<int>(titleHeight * 0.6f));
    backend.DrawText({panel.x, panel.y + panel.height - titleHeight, panel.width, titleHeight}, Title, size, TitleColor,
                     engine::TextAlign::Center);
}
