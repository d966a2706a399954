#pragma once
// The start-up screen's stand-in until the game's own start-up component exists.

#include "engine/Component.h"
#include "engine/Math.h"

/// Draws a labelled placeholder over the whole screen: a dark backdrop, a coloured panel in
/// the middle and the client's name above the panel's centre, which stays the panel's own
/// colour so that screenshot tests can find it.
class PlaceholderScreen final : public engine::Component
{
public:
    static constexpr engine::Color BackdropColor = engine::Color::FromBytes(24, 26, 34);
    static constexpr engine::Color PanelColor = engine::Color::FromBytes(46, 94, 170);
    static constexpr engine::Color TitleColor = engine::Color::FromBytes(240, 240, 245);
    static constexpr const char* Title = "game-client";

    /// The panel on a screen of `screen` pixels: centred, half the width, 40 % of the height.
    static engine::Rect PanelRect(engine::Vector2 screen);

    void OnRender(engine::RenderBackend& backend) override;
};
