#pragma once
// The timeline of a sequence.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// A sequence's timeline: tweens and callbacks at positions. Placing the sequence at a
/// time places each child at that time minus its position, in the order of their
/// positions (equal positions in the order they were added), so a long frame that crosses
/// several of them plays them in order.
class SequenceCore : public TweenCore
{
public:
    SequenceCore();

    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Extend(double seconds) { _end += seconds; }
    double End() const { return _end; }
    double LastPosition() const { return _lastPosition; }

    double FullDuration() const override { return _end; }
    bool IsSequence() const override { return true; }
    void ForEachChild(const std::function<void(TweenCore&)>& fn) override;

protected:
    void ApplyPosition(double played) override;
    void ResetToStart() override;
    void ReleaseCallbacks() override;

private:
    struct Item
    {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;   // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void Sort();

    std::vector<Item> _items;
    double _end = 0.0;
    double _lastPosition = 0.0;
    bool _sorted = true;
    bool _walking = false;
};

} // namespace engine::tween::detail
