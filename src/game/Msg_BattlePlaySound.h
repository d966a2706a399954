#pragma once
// The request of a battle sound.

#include <cstdint>
#include <string>

/// The payload of Call_Audio_PlaySound, sent at once by the battle's skill and condition
/// sound controllers. The audio controller reads it and changes nothing.
class Msg_BattlePlaySound
{
public:
    int32_t SkillAudioType = 0; // the sound's audio type; condition sounds use 6
    float Volume = 1.0f;        // 1 is the clip's own level
    float Pitch = 1.0f;
    bool OverlabpAudio = false; // may play while another sound of the same audio type is current
    bool OverlabpFile = false;  // may play while the same file is current
    std::string AudioName;      // the clip name, without a file extension
};
