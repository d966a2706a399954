/*
 * Removes an effect's object after a delay, by a routine that DestroyEffect starts and that waits
 * before it destroys the object this component sits on.
 */
#include "events/UIEventPanel_Bingo_Effect.h"

#include "engine/GameObject.h"

// Effect --------------------------------------------------------------------------------------

void UIEventPanel_Bingo_Effect::DestroyEffect(float time)
{
    StartRoutine(DestroyAfter(time));
}

engine::Routine UIEventPanel_Bingo_Effect::DestroyAfter(float time)
{
    co_await engine::WaitSeconds(time);
    GameObject().Destroy();
}
