/*
 * Moves a set of targets in circles around the component's own position, in the x/y plane. Start
 * gives each target an orbit at the same index, Step advances the orbits every frame through
 * Update, and Place turns one into a position. Until Start has run there are no orbits and Step
 * does nothing.
 */
#include "battle/view/detail/FunnyRotation.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace
{
constexpr float LimitEpsilon = 0.001f;
}

void FunnyRotation::Start()
{
    _orbits.assign(targets.size(), {});
    if (targets.empty())
        return;
    // Whole-number division: 7 targets stand 51 degrees apart, leaving 54 between the last and the
    // first.
    const int step = 360 / static_cast<int>(targets.size());
    const float radius = (minRadialDistance + maxRadialDistance) * 0.5f;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        _orbits[i].angle = static_cast<float>(step * static_cast<int>(i));
        _orbits[i].radius = radius;
        Place(i);
    }
}

void FunnyRotation::Update()
{
    Step(engine::Time::DeltaTime());
}

void FunnyRotation::Step(float seconds)
{
    // Both sizes are checked because `targets` is public and may change after Start.
    for (size_t i = 0; i < _orbits.size() && i < targets.size(); ++i)
    {
        Orbit& orbit = _orbits[i];
        orbit.angle = std::fmod(orbit.angle + angularVelocity * seconds, 360.0f);
        orbit.radius += orbit.direction * radialVelocity * seconds;
        // Setting the radius to the limit exactly stops a long frame from carrying it beyond.
        if (orbit.radius >= maxRadialDistance - LimitEpsilon)
        {
            orbit.radius = maxRadialDistance;
            orbit.direction = -1.0f;
        }
        else if (orbit.radius <= minRadialDistance + LimitEpsilon)
        {
            orbit.radius = minRadialDistance;
            orbit.direction = 1.0f;
        }
        Place(i);
    }
}

void FunnyRotation::Place(size_t index)
{
    engine::GameObject* target = targets[index].Get();
    if (target == nullptr)
        return;
    const Orbit& orbit = _orbits[index];
    const float radians = orbit.angle * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 centre = Transform().Position();
    target->Transform().SetPosition(
        {centre.x + std::cos(radians) * orbit.radius, centre.y + std::sin(radians) * orbit.radius, centre.z});
}
