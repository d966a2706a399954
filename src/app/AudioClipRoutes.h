#pragma once
// Where each kind of sound is loaded from.

#include <array>
#include <string>
#include <string_view>

#include "game/AudioController.h"
#include "resources/ResourceLoad.h"

/// The lookup that loads each kind of sound: skill sounds from the character bundles (or the
/// shared "audio" bundle), voices from the heroine's bundles, the logo voices and the music
/// from their folders, everything else from the "audio" bundle. Before its route, a
/// downloaded kind finds any clip the shared bundle holds.
struct AudioClipRoute
{
    AudioController::Type_Audio type;
    ResourceLoad::AudioPtr (*load)(std::string_view name);
};

/// One route per kind, in the order of the kinds.
const std::array<AudioClipRoute, 10>& AudioClipRoutes();

/// The clip loader the client installs: the built-in clip when there is one, else for a
/// downloaded kind the clip of that name in the shared bundle "audio", else the clip the
/// kind's route finds; null when none has it.
AudioController::Clip LoadAudioClip(AudioController::Type_Audio type, const std::string& name);
