#pragma once
// A loaded sound.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio
{

/// A sound the backend has loaded: its name and its length in seconds. Backends keep their
/// decoded data in a subclass; game code only needs the name and the length.
class AudioClip
{
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    virtual ~AudioClip() = default;

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    /// The encoded file of a clip that no backend has decoded (a sound read from a bundle);
    /// null for a clip a backend loaded itself. A backend that plays such clips decodes it.
    virtual const std::vector<uint8_t>* EncodedData() const { return nullptr; }

private:
    std::string _name;
    float _length = 0.0f;
};

} // namespace engine::audio
