#pragma once
// A loaded sound.

#include <string>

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

private:
    std::string _name;
    float _length = 0.0f;
};

} // namespace engine::audio
