#pragma once
// A decoration that circles its targets around itself while they drift in and out.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Spreads `targets` evenly on a circle when it starts (radius midway between the two
/// distances, a whole-degree step of 360 / count), then turns them around itself at
/// `angularVelocity` degrees per second and moves each in or out at `radialVelocity` units
/// per second, turning back within 0.001 of either distance.
class FunnyRotation : public engine::Component
{
public:
    std::vector<engine::Ref<engine::GameObject>> targets;
    float minRadialDistance = 1.0f;
    float maxRadialDistance = 5.0f;
    float angularVelocity = 10.0f;
    float radialVelocity = 10.0f;

    /// A target's place on the circle.
    struct Orbit
    {
        float angle = 0.0f; // degrees
        float radius = 0.0f;
        float direction = 1.0f; // +1 outwards, -1 inwards
    };
    const std::vector<Orbit>& Orbits() const { return _orbits; }

    /// One step of `seconds`.
    void Step(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void Place(size_t index);

    std::vector<Orbit> _orbits;
};
