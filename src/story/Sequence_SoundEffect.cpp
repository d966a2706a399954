/*
 * Sends one play message for the row's sound and ends in the same call, so the scenario does not
 * wait for the sound. A refused name or one matching no `Audio` value sends nothing, and the skip
 * is silent.
 */
#include "story/Sequence_SoundEffect.h"

#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "story/StoryStage.h"

void Sequence_SoundEffect::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    _isEnd = true;
    if (!story_stage::AllowedName(Row().ResourceKey, "sound"))
        return;
    if (const std::optional<Audio> sound = GameUtil::StringToEnum<Audio>(Row().ResourceKey))
        MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(*sound));
}

void Sequence_SoundEffect::Seq_Skip(engine::GameObject* /*target*/) { _isEnd = true; }
