/*
 * Turns source callbacks into a list of events that tests can query, and answers clip loads from
 * the registered lengths without opening a file.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioSource.h"

namespace engine::audio
{

std::shared_ptr<const AudioClip> RecordingAudioBackend::LoadClip(std::string_view name, const std::filesystem::path&)
{
    // The map's transparent comparison finds a string_view without building a string.
    auto it = _lengths.find(name);
    if (it == _lengths.end())
        return nullptr;
    // Reached only for registered names, so failed loads are not counted.
    ++_loads;
    return std::make_shared<const AudioClip>(std::string(name), it->second);
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::EventsOf(Kind kind) const
{
    std::vector<Event> out;
    for (const Event& e : _events)
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

std::vector<std::string> RecordingAudioBackend::PlayedClips() const
{
    std::vector<std::string> out;
    for (const Event& e : _events)
        if (e.kind == Kind::Play)
            out.push_back(e.clip);
    return out;
}

void RecordingAudioBackend::Record(Kind kind, const AudioSource& source)
{
    // Copies the values at this moment, so later changes to the source, or its destruction, leave
    // recorded events as they were.
    _events.push_back(Event{kind, source.Id(), source.Clip() ? source.Clip()->Name() : std::string(), source.Loop(),
                            source.Volume(), source.Pitch()});
}

} // namespace engine::audio
