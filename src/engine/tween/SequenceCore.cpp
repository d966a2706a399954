#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/tween/CallbackScope.h"

namespace engine::tween::detail
{

SequenceCore::SequenceCore()
{
    // The timeline runs linearly; its children bring their own eases.
    ease = Ease::Linear;
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween)
{
    at = std::max(0.0, at);
    tween->sequenced = true;
    // A child runs on its sequence's clock.
    tween->realTime = realTime;
    const double full = tween->FullDuration();
    _end = std::max(_end, at + tween->delay + (full < 0.0 ? tween->duration : full));
    _lastPosition = at;
    _items.push_back(Item{at, std::move(tween), nullptr, false});
    _sorted = false;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback)
{
    at = std::max(0.0, at);
    _end = std::max(_end, at);
    _items.push_back(Item{at, nullptr, std::move(callback), false});
    _sorted = false;
}

void SequenceCore::Sort()
{
    if (_sorted || _walking)
        return;
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    _sorted = true;
}

void SequenceCore::ApplyPosition(double played)
{
    Sort();
    // Callbacks may add to this timeline while it is walked: the walk goes by index, and
    // items added meanwhile (at the end of the list, sorted in the next step) get their
    // turn after the others, so something added at the current position still plays in
    // this step. The number of rounds is bounded against a callback that always adds one.
    const bool outer = !_walking;
    _walking = true;
    size_t begin = 0;
    for (int round = 0; round < 64 && begin < _items.size() && !killed; ++round)
    {
        const size_t count = _items.size();
        for (size_t i = begin; i < count && !killed; ++i)
        {
            Item& item = _items[i];
            if (played < item.at)
                continue;
            if (item.tween)
            {
                std::shared_ptr<TweenCore> child = item.tween; // stays alive through its step
                if (!child->killed)
                    child->GoTo(played - item.at);
            }
            else if (!item.fired)
            {
                item.fired = true;
                // A copy: the callback may add items, which moves the list it lives in.
                const std::function<void()> callback = item.callback;
                CallbackScope::Invoke(callback);
            }
        }
        begin = count;
        if (!outer)
            break;
    }
    if (outer)
        _walking = false;
}

void SequenceCore::ResetToStart()
{
    Sort();
    // Latest first, so that a value tweened twice ends at the first tween's start.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    {
        it->fired = false;
        if (it->tween && !it->tween->killed)
            it->tween->RestartNow(true);
    }
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn)
{
    for (size_t i = 0; i < _items.size(); ++i)
    {
        if (!_items[i].tween)
            continue;
        std::shared_ptr<TweenCore> child = _items[i].tween;
        fn(*child);
        child->ForEachChild(fn);
    }
}

void SequenceCore::ReleaseCallbacks()
{
    for (Item& item : _items)
    {
        CallbackScope::Release(item.callback);
        if (item.tween)
            item.tween->KillNow();
    }
}

} // namespace engine::tween::detail
