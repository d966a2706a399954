/*
 * Turns a music row into one message for the audio side. The normal start and the skip share
 * `Play`, each after the base reset, so jumping over the row still changes the track.
 */
#include "story/Sequence_BGM.h"

#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "story/StoryStage.h"

void Sequence_BGM::Play()
{
    _isEnd = true;
    const Conversation_Sequence& row = Row();
    if (!story_stage::AllowedName(row.ResourceKey, "music"))
        return;
    const std::optional<Audio> track = GameUtil::StringToEnum<Audio>(row.ResourceKey);
    if (!track)
        return;
    // The "#" counts wherever it stands in the cell; nothing else in the cell is read.
    const bool crossfade = row.Value.find('#') != std::string::npos;
    MessageManager::SendMessage(crossfade ? MessageID::Call_Audio_BGMFadeChange : MessageID::Call_Audio_PlayBGM,
                                engine::Payload(*track));
}

void Sequence_BGM::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    Play();
}

void Sequence_BGM::Seq_Skip(engine::GameObject* target)
{
    Sequence_Base::Seq_Initialize(target, false);
    Play();
}
