/*
 * Reads an effect's description from the built-in folder and turns a time into the path of a
 * picture. Find keeps failed lookups too, so a missing clip is not read again, and a clip it
 * returns has at least one frame, which FrameAt's modulo needs.
 */
#include "engine/EffectClip.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine
{

namespace
{
struct Clips
{
    // Map nodes stay in place as the map grows, so pointers handed out by Find outlast later
    // lookups.
    std::map<std::string, std::optional<EffectClip>, std::less<>> byName;
};

std::optional<EffectClip> Read(std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> text = Resources::LoadText("Art/Effects/" + std::string(name) + "/clip.json");
    if (!text)
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // refuses.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("frames") || !j["frames"].is_number_integer())
        return std::nullopt;
    EffectClip clip;
    clip.name = std::string(name);
    clip.frames = std::clamp(j["frames"].get<int>(), 0, 256);
    if (j.contains("fps") && j["fps"].is_number() && j["fps"].get<double>() > 0.0)
        clip.fps = static_cast<float>(std::min(j["fps"].get<double>(), 240.0));
    if (j.contains("scale") && j["scale"].is_number() && j["scale"].get<double>() > 0.0)
        clip.scale = static_cast<float>(std::min(j["scale"].get<double>(), 16.0));
    if (clip.frames == 0)
        return std::nullopt;
    return clip;
}
} // namespace

const EffectClip* EffectClip::Find(std::string_view name)
{
    auto& clips = Engine::CurrentLocal<Clips>().byName;
    auto it = clips.find(name);
    if (it == clips.end())
        it = clips.emplace(std::string(name), Read(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::string EffectClip::FrameAt(float seconds, bool loop) const
{
    const double at = std::max(0.0, static_cast<double>(seconds)) * fps;
    int frame = static_cast<int>(std::floor(at));
    // With 8 frames at 16 fps, 0.75 seconds is frame 12: a loop shows 12 % 8 = 4, a single run
    // stays on 7.
    frame = loop ? frame % frames : std::min(frame, frames - 1);
    return "Art/Effects/" + name + "/" + std::to_string(frame);
}

} // namespace engine
