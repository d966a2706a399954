#include "engine/tween/ShakeCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/Engine.h"

namespace engine::tween::detail
{

namespace
{

// The engine's own source with a fixed seed: shakes are only seen, never part of the game's
// state, and runs that repeat (screenshots, replays, a second engine in one process) should
// look the same.
struct ShakeRandom
{
    std::minstd_rand generator{20240611u};
};

std::minstd_rand& Random() { return Engine::CurrentLocal<ShakeRandom>().generator; }

float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Random()); }

} // namespace

ShakeCore::ShakeCore(Transform& transform, Vector3 strength, int vibrato, float randomness, bool fadeOut)
    : _transform(&transform), _strength(strength), _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut)
{
}

void ShakeCore::Begin()
{
    _origin = _transform->LocalPosition();
    const int swings = std::max(1, static_cast<int>(std::lround(_vibrato * duration)));
    _offsets.clear();
    constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
    float angle = Uniform(0.0f, 360.0f);
    for (int i = 0; i < swings; ++i)
    {
        const float size = _fadeOut ? 1.0f - static_cast<float>(i) / swings : 1.0f;
        _offsets.emplace_back(std::cos(angle * DegToRad) * _strength.x * size,
                              std::sin(angle * DegToRad) * _strength.y * size,
                              Uniform(-1.0f, 1.0f) * _strength.z * size);
        // The next swing goes roughly back the other way.
        angle += 180.0f + Uniform(-_randomness, _randomness);
    }
    _offsets.emplace_back();
}

void ShakeCore::ApplyProgress(float eased)
{
    if (_offsets.empty())
        return;
    const float steps = static_cast<float>(_offsets.size());
    const float at = std::clamp(eased, 0.0f, 1.0f) * steps;
    const size_t i = std::min(static_cast<size_t>(at), _offsets.size() - 1);
    const Vector3 from = i == 0 ? Vector3{} : _offsets[i - 1];
    const Vector3 offset = eased >= 1.0f ? _offsets.back() : Vector3::Lerp(from, _offsets[i], at - static_cast<float>(i));
    _transform->SetLocalPosition(_origin + offset);
}

} // namespace engine::tween::detail
