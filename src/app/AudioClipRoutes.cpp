#include "app/AudioClipRoutes.h"

namespace
{
// Music and the logo voices ship in the client; every other kind is downloaded.
bool IsBuiltInKind(AudioController::Type_Audio type)
{
    using T = AudioController::Type_Audio;
    return type == T::BGM || type == T::BGM_Local || type == T::Voice_Logo;
}
} // namespace

const std::array<AudioClipRoute, 10>& AudioClipRoutes()
{
    using T = AudioController::Type_Audio;
    using R = ResourceLoad;
    static const std::array<AudioClipRoute, 10> routes = {{
        {T::Skill, &R::GetCharacterSkillAudio},
        {T::FX, &R::GetFxAudio},
        {T::Voice, &R::GetCharacterVoiceAudio},
        {T::Voice_One, &R::GetCharacterVoiceAudio},
        {T::Voice_Logo, &R::GetCharacterLogoVoiceAudio},
        {T::Voice_LastOne, &R::GetCharacterVoiceAudio},
        {T::Condition, &R::GetFxAudio},
        {T::BGM, &R::GetBGM},
        {T::BGM_Local, &R::GetBGM_Local},
        {T::Gacha, &R::GetFxAudio},
    }};
    return routes;
}

AudioController::Clip LoadAudioClip(AudioController::Type_Audio type, const std::string& name)
{
    if (AudioController::Clip clip = AudioController::DefaultClipLoader(type, name))
        return clip;
    // A clip of the shared bundle serves every downloaded kind: the content's skill-sound
    // lists name shared clips ("skill_swing", "appear_land") that a kind's own bundle lacks.
    if (!IsBuiltInKind(type))
        if (AudioController::Clip clip = ResourceLoad::FindSharedAudio(name))
            return clip;
    for (const AudioClipRoute& route : AudioClipRoutes())
        if (route.type == type)
            return route.load(name);
    return nullptr;
}
