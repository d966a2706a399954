/*
 * Starts the cover at opacity 0 and leaves the fade and the normal ending to `FadeCover`.
 */
#include "story/Sequence_OutScreen.h"

#include "engine/GameObject.h"

void Sequence_OutScreen::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    FadeCover(target, 0.0f);
}

void Sequence_OutScreen::Seq_Skip(engine::GameObject* /*target*/) { _isEnd = true; }
