#pragma once
// Routines: C++20 coroutines that run on a component over several frames.
//
//   engine::Routine Blink(engine::Ref<Image> image) {
//       while (image) { image->Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(image));
//
// A Routine is lazy and move-only; destroying it (or stopping it) ends it and runs the
// destructors of its locals. Frame waits count frames. Waits that come due in the same
// frame resume in the order of their deadlines (the frame's waits and predicates first),
// equal deadlines in the order in which they began waiting, whatever the frame length. Do
// not pass references into a routine or make one from a capturing lambda: the frame
// outlives the call.

#include <cassert>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

class Component;
class RoutineScheduler;

/// What a suspended routine is waiting for.
enum class WaitKind : uint8_t
{
    None,
    NextFrame,     // the routine step of a later frame (resumeFrame says which)
    GameSeconds,   // scaled game time reached a deadline (time scale 0 holds it)
    RealSeconds,   // real time reached a deadline, whatever the time scale
    Until,         // a predicate holds, checked at each routine step
    EndOfFrame,    // the end-of-frame step of this frame
    Signal,        // a signal was raised for it (see Signal.h)
};

struct RoutineState;

namespace detail
{
/// One registered wait, with what a routine step needs to judge a frame wait copied out of
/// the routine's frame so that the scan stays in the list: its key holds the frame from
/// which it may resume above the wait's kind in the low byte, so that a frame wait is due
/// when its key is below the next frame's key, and an entry takes 16 bytes. Above the frame,
/// `Asks` marks a wait that is judged beyond its frame (time, predicate, signal) and `Held`
/// one held back while its owner's object is being destroyed (it may yet be moved out and
/// kept); the key is `Gone` once the entry was resumed or stopped. So one comparison finds
/// a due frame wait, and everything else takes the slower way.
struct RoutineWait
{
    static constexpr int KindBits = 8;
    static constexpr uint64_t KindMask = (uint64_t{1} << KindBits) - 1;
    static constexpr uint64_t Asks = uint64_t{1} << 62;
    static constexpr uint64_t Held = uint64_t{1} << 63;
    static constexpr uint64_t Gone = ~uint64_t{0};

    RoutineState* state = nullptr;
    uint64_t key = Gone;

    WaitKind Kind() const { return static_cast<WaitKind>(key & KindMask); }
    bool IsGone() const { return key == Gone; }
    static constexpr uint64_t FrameKey(int64_t frame) { return static_cast<uint64_t>(frame) << KindBits; }
    static constexpr uint64_t Key(int64_t frame, WaitKind kind)
    {
        const bool asks = kind != WaitKind::NextFrame && kind != WaitKind::EndOfFrame;
        return FrameKey(frame) | static_cast<uint8_t>(kind) | (asks ? Asks : 0);
    }
};

/// The waits of one routine step in the order of registration. Every wait of every routine
/// is pushed here, so the push is the smallest thing it can be and growing is out of line.
class RoutineWaitList
{
public:
    size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    RoutineWait* Begin() { return _items.get(); }
    RoutineWait* End() { return _items.get() + _size; }
    const RoutineWait* Begin() const { return _items.get(); }
    const RoutineWait* End() const { return _items.get() + _size; }
    void Push(RoutineState* state, uint64_t key)
    {
        if (_size == _capacity) [[unlikely]]
        {
            GrowAndPush(state, key); // a tail call: nothing is kept across it
            return;
        }
        // Member by member: a whole record built on the stack and copied would be read back
        // before its stores have landed.
        RoutineWait& w = _items[_size++];
        w.state = state;
        w.key = key;
    }
    /// A push into room made beforehand (see Reserve).
    void PushReserved(RoutineState* state, uint64_t key)
    {
        assert(_size < _capacity);
        RoutineWait& w = _items[_size++];
        w.state = state;
        w.key = key;
    }
    /// Makes room for `count` entries in all.
    void Reserve(size_t count)
    {
        if (count > _capacity) [[unlikely]]
            Grow(count);
    }
    void Clear() { _size = 0; }
    /// Drops the resumed and stopped entries, keeping the order of the rest.
    void Compact();
    /// Moves the entries of `other` to the end of this list, leaving `other` empty.
    void TakeFrom(RoutineWaitList& other);

private:
    [[gnu::noinline]] void GrowAndPush(RoutineState* state, uint64_t key);
    void Grow(size_t count);
    std::unique_ptr<RoutineWait[]> _items; // the first _size of _capacity entries are in use
    size_t _size = 0;
    size_t _capacity = 0;
};

/// Where a wait registers (all but end-of-frame waits), until the next routine step takes
/// what came in; and the key of the frame it counts from. The scheduler keeps the key
/// current whenever routines run, and the list with room for a wait of every routine it
/// has, so that a wait of whole frames is a bare push from the awaiter.
struct FrameWaitSink
{
    RoutineWaitList list;
    uint64_t frameKey = 0;
};
} // namespace detail

/// Shared by all coroutines of one started routine (the root and the routines it awaits).
/// What every resume and frame wait touches comes first, so that it shares a cache line.
struct RoutineState
{
    std::coroutine_handle<> top;         // innermost suspended coroutine: resumed next
    // The scheduler's, for waits to register in; null once the routine was asked to stop,
    // as a stopped routine is not waited on.
    detail::FrameWaitSink* frameSink = nullptr;
    RoutineState* outer = nullptr;       // while it runs: the routine that resumed or started it
    // Why its resume ends in more than a return: it was asked to stop, or it has returned.
    // One byte, so that the scheduler asks once after each resume.
    static constexpr uint8_t StopBit = 1;
    static constexpr uint8_t DoneBit = 2;
    uint8_t ending = 0;
    bool signaled = false;
    WaitKind wait = WaitKind::None;      // of a wait other than whole frames
    std::coroutine_handle<> root;        // the started routine's own frame
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr; // the one that started it
    uint64_t id = 0;
    // A wait arms these as offsets from now (frames, seconds); the scheduler makes them the
    // frame from which the wait may resume and the deadline on its clock when it registers.
    int64_t resumeFrame = 0;
    double deadline = 0.0;
    const std::function<bool()>* predicate = nullptr; // the awaiter's, in the routine's frame
    uint64_t signalStep = 0;             // the routine step during or before which it was raised
};

/// Identifies a started routine, for StopRoutine.
struct RoutineHandle
{
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// The coroutine type of routines.
class Routine
{
public:
    struct promise_type
    {
        RoutineState* state = &own;
        RoutineState own;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                promise_type& p = h.promise();
                if (p.continuation)
                {
                    p.state->top = p.continuation;
                    return p.continuation;
                }
                p.state->ending |= RoutineState::DoneBit;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }

    /// Awaiting another routine runs it inside this one; a failure in it rethrows here.
    struct Awaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept
        {
            child.promise().continuation = parent;
            child.promise().state = parent.promise().state;
            parent.promise().state->top = child;
            return child;
        }
        void await_resume()
        {
            if (child && child.promise().exception)
                std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }

    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Reset()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail
{
/// Registers the awaiting routine with the running engine's scheduler.
void SuspendRoutine(RoutineState& state, std::coroutine_handle<> top);
/// Marks a signal wait as raised: it resumes at the next routine step that begins.
void CompleteSignalWait(RoutineState& state);
/// Logs what a wait's filter threw.
void LogWaitException(std::exception_ptr error);

template <typename Derived>
struct WaitBase
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h)
    {
        RoutineState& s = *h.promise().state;
        static_cast<Derived*>(this)->Arm(s);
        SuspendRoutine(s, h);
    }
    void await_resume() const noexcept {}
};

/// The most common wait, registered by the awaiter itself: a push onto the scheduler's list.
struct FrameWaitBase
{
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    static void Register(Routine::Handle h, int frames)
    {
        RoutineState& s = *h.promise().state;
        s.top = h;
        if (FrameWaitSink* const sink = s.frameSink) [[likely]]
            sink->list.PushReserved(&s, sink->frameKey + RoutineWait::Key(frames, WaitKind::NextFrame));
    }
};
} // namespace detail

/// Resumes at the routine step of the next frame.
struct NextFrame : detail::FrameWaitBase
{
    void await_suspend(Routine::Handle h) const { Register(h, 1); }
};

/// Resumes at the routine step `frames` frames from now (at least the next one).
struct WaitFrames : detail::FrameWaitBase
{
    int frames = 1;
    explicit WaitFrames(int n) : frames(n < 1 ? 1 : n) {}
    void await_suspend(Routine::Handle h) const { Register(h, frames); }
};

/// Resumes once `seconds` of game time have passed (scaled; time scale 0 holds it), at the
/// earliest in the next frame.
struct WaitSeconds : detail::WaitBase<WaitSeconds>
{
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
    void Arm(RoutineState& s) const
    {
        s.wait = WaitKind::GameSeconds;
        s.resumeFrame = 1;
        s.deadline = seconds;
    }
};

/// Resumes once `seconds` of real time have passed, whatever the time scale. Real time is
/// the clamped unscaled time, the clock of real-time tweens and of the UI's inertia and hold.
struct WaitRealSeconds : detail::WaitBase<WaitRealSeconds>
{
    float seconds = 0.0f;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void Arm(RoutineState& s) const
    {
        s.wait = WaitKind::RealSeconds;
        s.resumeFrame = 1;
        s.deadline = seconds;
    }
};

/// Resumes at the first routine step at which `predicate` returns true (checked from the
/// next frame on).
struct WaitUntil : detail::WaitBase<WaitUntil>
{
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void Arm(RoutineState& s)
    {
        s.wait = WaitKind::Until;
        s.resumeFrame = 1;
        s.predicate = &predicate; // this awaiter lives in the routine's frame while it waits
    }
};

/// Resumes at the end-of-frame step of the current frame (after LateUpdate).
struct EndOfFrame : detail::WaitBase<EndOfFrame>
{
    void Arm(RoutineState& s) const
    {
        s.wait = WaitKind::EndOfFrame;
        s.resumeFrame = 0;
    }
};

/// Asks whether the running routine was stopped while it ran (its object deactivated by
/// something it called, say): `if (co_await engine::StopRequested()) co_return;`. A stopped
/// routine ends at its next wait anyway; an interpreter asks so as not to run its next step.
struct StopRequested
{
    bool stopped = false;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept
    {
        stopped = (h.promise().state->ending & RoutineState::StopBit) != 0;
        return false;
    }
    bool await_resume() const noexcept { return stopped; }
};

} // namespace engine
