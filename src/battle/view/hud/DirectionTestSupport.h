#pragma once
// Test support for the battle directions: the figures of the turn announcement and of the
// screen transition.

#include "battle/view/hud/UIBattleDirectionBase.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace direction_testing
{

/// A figure with the four direction animations, each shorter than a second.
inline constexpr const char* DirectionFigure = R"({"bones": [{"name": "root"}], "animations": [
    {"name": "my_turn", "duration": 0.5}, {"name": "enemy_turn", "duration": 0.5},
    {"name": "in", "duration": 0.3}, {"name": "out", "duration": 0.3}]})";

struct Figures
{
    engine::skeleton::SkeletonGraphic* turn = nullptr;
    engine::skeleton::SkeletonGraphic* screen = nullptr;
};

/// Gives `direction` its announcement and transition figures, as children of `root`.
inline Figures AddFigures(UIBattleDirectionBase& direction, engine::GameObject* root)
{
    const auto data = engine::skeleton::SkeletonData::Parse("direction", DirectionFigure);
    Figures figures;
    for (auto* figure : {&figures.turn, &figures.screen})
    {
        *figure = engine::GameObject::Create("Figure", root)->AddComponent<engine::skeleton::SkeletonGraphic>();
        (*figure)->Initialize(data);
    }
    direction.TurnDirection = figures.turn;
    direction.ScreenFx = figures.screen;
    return figures;
}

} // namespace direction_testing
