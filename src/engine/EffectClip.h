#pragma once
// Effect clips: the generated picture sequences the effect stand-ins play.

#include <string>
#include <string_view>

namespace engine
{

/// The frames of an effect named like its object ("fx_skill_slash"), from the built-in
/// folder: "Art/Effects/<name>/clip.json" ({"frames": 8, "fps": 16, "scale": 2.5}) and the
/// pictures "Art/Effects/<name>/<frame>". Looked up once per name and engine.
struct EffectClip
{
    std::string name;
    int frames = 0;
    float fps = 12.0f;
    float scale = 1.0f; // of the drawn box, for effects larger than their stand-in's box

    /// The clip of that name; null when the built-in folder has none.
    static const EffectClip* Find(std::string_view name);
    /// The picture `seconds` into the clip: the last frame once a clip that does not loop
    /// is over.
    std::string FrameAt(float seconds, bool loop) const;
};

} // namespace engine
