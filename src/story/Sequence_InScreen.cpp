/*
 * Starts the cover opaque and leaves the fade and the ending to `FadeCover`. The skip hides the
 * cover itself, because the base start has just made it visible.
 */
#include "story/Sequence_InScreen.h"

#include "engine/GameObject.h"

void Sequence_InScreen::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    FadeCover(target, 1.0f);
}

void Sequence_InScreen::Seq_Skip(engine::GameObject* target)
{
    Sequence_Base::Seq_Initialize(target, false);
    if (target != nullptr)
        target->SetActive(false);
    _isEnd = true;
}
