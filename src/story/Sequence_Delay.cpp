/*
 * Adds up frame time until it reaches the row's number of seconds. The sum grows in the update and
 * is compared in the late update, so the step can end in the very frame that fills it; a wait of 0
 * ends at the first late update.
 */
#include "story/Sequence_Delay.h"

#include "engine/Time.h"

void Sequence_Delay::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    float seconds = 0.0f;
    if (SplitNumbers(Row().Value, 1, &seconds) != Parsed::Ok)
        return EndWithWarning("the wait \"" + Row().Value + "\" is no number of seconds");
    _wait = seconds;
    _isPlay = true;
}

void Sequence_Delay::Seq_Update()
{
    if (!_isEnd)
        _delayTime += engine::Time::DeltaTime();
}

void Sequence_Delay::Seq_LateUpdate()
{
    if (!_isEnd && _delayTime >= _wait)
    {
        _isEnd = true;
        _isPlay = false;
    }
}

void Sequence_Delay::Seq_Complete()
{
    _delayTime = _wait;
    _isPlay = false;
    _isEnd = true;
}

void Sequence_Delay::Seq_Skip(engine::GameObject* /*target*/) { _isEnd = true; }
