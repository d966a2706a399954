#pragma once
// Signals: something a routine can wait for until someone raises it.
//
//   engine::Signal<HitInfo> hit;
//   engine::Routine WaitForCritical(engine::Signal<HitInfo>* hit) {
//       HitInfo info = co_await hit->Wait([](const HitInfo& h) { return h.critical; });
//       ...
//   }
//   hit.Raise(HitInfo{...});
//
// A raise completes every waiting routine whose filter accepts the value, inside the
// raising call; the routines resume at the next routine step of the frame (a raise during
// a routine step resumes them at the next frame's), never inside the raise, so the raiser
// finishes what it does first. A wait leaves its signal when its routine ends (stopped,
// its object gone); a routine waiting on a signal that goes away waits until it is stopped.

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Routine.h"

namespace engine
{

template <typename T = std::monostate>
class Signal
{
public:
    using Filter = std::function<bool(const T&)>;

    /// The awaitable of one wait; lives in the waiting routine's frame.
    class Awaiter
    {
    public:
        Awaiter(Signal* signal, Filter filter) : _signal(signal), _filter(std::move(filter)) {}
        ~Awaiter() { Leave(); }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h)
        {
            _state = h.promise().state;
            _state->wait = WaitKind::Signal;
            _state->resumeFrame = 0;
            _state->signaled = false;
            if (_signal != nullptr)
                _signal->_waiters.push_back(this);
            detail::SuspendRoutine(*_state, h);
        }
        T await_resume() { return _value ? std::move(*_value) : T{}; }

    private:
        friend class Signal;

        void Leave()
        {
            if (_signal != nullptr)
                std::erase(_signal->_waiters, this);
            _signal = nullptr;
        }

        Signal* _signal;
        Filter _filter;
        RoutineState* _state = nullptr;
        std::optional<T> _value;
    };

    Signal() = default;
    ~Signal()
    {
        for (Awaiter* a : _waiters)
            a->_signal = nullptr;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Waits for the next raise whose value `filter` accepts (every raise without a filter).
    [[nodiscard]] Awaiter Wait(Filter filter = {}) { return Awaiter(this, std::move(filter)); }

    /// Completes the waits that accept `value`, in the order they began; returns how many.
    /// A filter that throws is logged and does not accept. Filters may stop routines and
    /// raise signals.
    int Raise(const T& value = T{})
    {
        int completed = 0;
        const std::vector<Awaiter*> snapshot = _waiters;
        for (Awaiter* a : snapshot)
        {
            // A filter run before may have ended this wait's routine.
            if (std::find(_waiters.begin(), _waiters.end(), a) == _waiters.end())
                continue;
            bool accepted = true;
            if (a->_filter)
            {
                try
                {
                    accepted = a->_filter(value);
                }
                catch (...)
                {
                    detail::LogWaitException(std::current_exception());
                    accepted = false;
                }
            }
            if (!accepted || std::find(_waiters.begin(), _waiters.end(), a) == _waiters.end())
                continue;
            a->_value = value;
            a->Leave();
            detail::CompleteSignalWait(*a->_state);
            ++completed;
        }
        return completed;
    }

    /// Routines waiting now.
    size_t WaiterCount() const { return _waiters.size(); }

private:
    std::vector<Awaiter*> _waiters;
};

} // namespace engine
