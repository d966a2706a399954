/*
 * Builds a timeline through chained calls on a Sequence handle. Calls that place a tween first
 * find the live SequenceCore, then check the tween, then share its core with the timeline at the
 * chosen position. A call that can't be carried out leaves the timeline as it was and still
 * returns the handle, so a chain goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine::tween
{

namespace
{

detail::SequenceCore* Timeline(const std::shared_ptr<detail::TweenCore>& core)
{
    if (!core || core->killed || !core->IsSequence())
        return nullptr;
    // The IsSequence test above is what makes this downcast valid.
    return static_cast<detail::SequenceCore*>(core.get());
}

// Only a free, live tween can be placed: one already on a timeline stays where it is.
bool CanPlace(const detail::TweenCore* sequence, const Tween& tween)
{
    const auto& child = tween.Core();
    // A sequence placed on itself would own itself and recurse when walked.
    if (!child || child->killed || child.get() == sequence)
        return false;
    if (child->sequenced)
    {
        Log::Warning("Sequence: a tween can be on one timeline only");
        return false;
    }
    return true;
}

} // namespace

Sequence& Sequence::Append(const Tween& tween)
{
    if (auto* s = Timeline(_core); s != nullptr && CanPlace(s, tween))
        s->Insert(s->End(), tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    // SequenceCore::Insert sets LastPosition too, so after Insert(0.25, x) a Join lands at 0.25;
    // intervals and callbacks leave it alone.
    if (auto* s = Timeline(_core); s != nullptr && CanPlace(s, tween))
        s->Insert(s->LastPosition(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween)
{
    if (auto* s = Timeline(_core); s != nullptr && CanPlace(s, tween))
        s->Insert(atPosition, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Extend adds blindly, so a negative value would pull the end back over placed tweens.
    if (auto* s = Timeline(_core); s != nullptr && seconds > 0.0f)
        s->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (auto* s = Timeline(_core))
        s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback)
{
    if (auto* s = Timeline(_core))
        s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

} // namespace engine::tween
