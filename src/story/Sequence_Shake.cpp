/*
 * Shakes the target with the held tween, so pausing and completing the step act on it although the
 * step already counts as ended.
 */
#include "story/Sequence_Shake.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"

void Sequence_Shake::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    _isEnd = true;
    float v[3] = {};
    switch (SplitNumbers(Row().Value, 3, v))
    {
    case Parsed::TooFew: return;
    case Parsed::Bad: return EndWithWarning("the shake \"" + Row().Value + "\" is not duration#strength#vibrato");
    case Parsed::Ok: break;
    }
    if (target == nullptr)
        return;
    // Must be read before the shake starts, as `Seq_Complete` restores this position.
    _oriPos = target->Transform().LocalPosition();
    // The vibrato is rounded to a whole number: 10.6 becomes 11.
    _production = engine::tween::ShakePosition(target->Transform(), v[0], {v[1], v[1], v[1]},
                                               static_cast<int>(std::lround(v[2])), 90.0f, false);
}

void Sequence_Shake::Seq_Complete()
{
    engine::GameObject* target = Target();
    if (target == nullptr)
        return;
    // Killed before the position is restored, so the tween cannot move the target again.
    _production.Kill();
    target->Transform().SetLocalPosition(_oriPos);
    _isEnd = true;
}

void Sequence_Shake::Seq_Skip(engine::GameObject* /*target*/) { _isEnd = true; }
