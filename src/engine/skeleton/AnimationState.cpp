#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/skeleton/Cycles.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton
{

namespace
{

// Tracks beyond this are refused: track numbers can come from data.
constexpr int MaxTracks = 32;
// Cycles handled in one update before the rest are skipped silently (a looping animation
// of almost no length under a huge step).
constexpr int MaxCyclesPerUpdate = 1000;

bool ValidTrack(int track) { return track >= 0 && track < MaxTracks; }

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

AnimationState::Track& AnimationState::TrackAt(int index)
{
    if (static_cast<size_t>(index) >= _tracks.size())
        _tracks.resize(static_cast<size_t>(index) + 1);
    return _tracks[static_cast<size_t>(index)];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop, float delay)
{
    const AnimationData* animation = _data->FindAnimation(name);
    if (animation == nullptr)
        return nullptr;
    return std::make_shared<TrackEntry>(std::shared_ptr<const AnimationData>(_data, animation), track, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::MakeEmpty(int track, float duration, float delay)
{
    auto animation = std::make_shared<AnimationData>();
    animation->name = std::string(EmptyAnimationName);
    animation->duration = std::max(0.0f, duration);
    return std::make_shared<TrackEntry>(std::move(animation), track, false, delay);
}

std::shared_ptr<TrackEntry> AnimationState::Install(int track, std::shared_ptr<TrackEntry> entry)
{
    Track& t = TrackAt(track);
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.queue.clear();
    t.current = entry;
    ++t.generation;
    if (old)
        Fire(Kind::End, old);
    // An end callback may have put something else on the track; then this entry never starts.
    if (_tracks[static_cast<size_t>(track)].current == entry)
        Fire(Kind::Start, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Queue(int track, std::shared_ptr<TrackEntry> entry)
{
    Track& t = TrackAt(track);
    if (!t.current)
        return Install(track, std::move(entry));
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!ValidTrack(track))
        return nullptr;
    auto entry = MakeEntry(track, name, loop, 0.0f);
    return entry ? Install(track, std::move(entry)) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    if (!ValidTrack(track))
        return nullptr;
    auto entry = MakeEntry(track, name, loop, std::max(0.0f, delay));
    return entry ? Queue(track, std::move(entry)) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    if (!ValidTrack(track))
        return nullptr;
    return Install(track, MakeEmpty(track, mixDuration, 0.0f));
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    if (!ValidTrack(track))
        return nullptr;
    return Queue(track, MakeEmpty(track, mixDuration, std::max(0.0f, delay)));
}

void AnimationState::ClearTrack(int track)
{
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size())
        return;
    Track& t = _tracks[static_cast<size_t>(track)];
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = nullptr;
    t.queue.clear();
    ++t.generation;
    if (old)
        Fire(Kind::End, old);
}

void AnimationState::Retire()
{
    for (Track& t : _tracks)
    {
        t.current = nullptr;
        t.queue.clear();
        ++t.generation;
    }
    _pending.clear();
    ClearListeners();
}

void AnimationState::ClearTracks()
{
    for (size_t i = 0; i < _tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const
{
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size())
        return nullptr;
    return _tracks[static_cast<size_t>(track)].current;
}

bool AnimationState::Apply(Skeleton& skeleton) const
{
    size_t count = 0;
    for (const Track& track : _tracks)
    {
        if (!track.current)
            continue;
        if (count == _poseTracks.size())
            _poseTracks.emplace_back();
        PoseTrack& pose = _poseTracks[count++];
        if (pose.animation != track.current->_animation)
            pose.animation = track.current->_animation;
        pose.time = track.current->AnimationTime();
    }
    _poseTracks.resize(count);
    skeleton.Pose(_poseTracks);
    return count > 0;
}

void AnimationState::Update(float delta)
{
    const float scaled = std::max(0.0f, delta) * _timeScale;
    // By index: callbacks may add tracks.
    for (size_t i = 0; i < _tracks.size(); ++i)
        UpdateTrack(static_cast<int>(i), scaled);
}

void AnimationState::UpdateTrack(int index, float delta)
{
    const size_t i = static_cast<size_t>(index);
    float remaining = delta;
    // Each round plays one entry; a round ends in a hand-over to the queued entry, which
    // gets the time left over. The bound only guards against a queue of zero-length entries.
    for (int round = 0; round < 64; ++round)
    {
        std::shared_ptr<TrackEntry> entry = _tracks[i].current;
        if (!entry)
            return;
        const uint64_t generation = _tracks[i].generation;
        const float scale = std::max(0.0f, entry->_timeScale);
        const float from = entry->_trackTime;
        const float to = Advance(from, remaining * scale);
        std::shared_ptr<TrackEntry> next = _tracks[i].queue.empty() ? nullptr : _tracks[i].queue.front();
        float startAt = std::numeric_limits<float>::infinity();
        if (next)
            startAt = std::max(from, entry->AnimationEnd() + next->_delay);
        const bool handOver = next && to >= startAt;
        entry->_trackTime = handOver ? startAt : to;
        if (!FireTimeline(index, entry) || !handOver)
            return;
        Track& t = _tracks[i];
        if (t.generation != generation || t.queue.empty() || t.queue.front() != next)
            return;
        remaining = scale > 0.0f ? (to - startAt) / scale : 0.0f;
        t.queue.erase(t.queue.begin());
        t.current = next;
        ++t.generation;
        Fire(Kind::End, entry);
        if (_tracks[i].current != next)
            return;
        Fire(Kind::Start, next);
    }
}

bool AnimationState::FireTimeline(int index, const std::shared_ptr<TrackEntry>& entry)
{
    const size_t i = static_cast<size_t>(index);
    const uint64_t generation = _tracks[i].generation;
    auto stillCurrent = [&] { return _tracks[i].generation == generation && _tracks[i].current == entry; };
    TrackEntry& e = *entry;
    const float d = e.AnimationEnd();
    const auto& events = e._animation->events;

    if (d <= 0.0f)
    {
        // A zero-length animation: its events and one completion, at its first update.
        if (!e._instantDone)
        {
            e._instantDone = true;
            for (const EventData& ev : events)
            {
                Fire(Kind::Event, entry, &ev);
                if (!stillCurrent())
                    return false;
            }
        }
        if (e._cyclesCompleted == 0)
        {
            e._cyclesCompleted = 1;
            Fire(Kind::Complete, entry);
            if (!stillCurrent())
                return false;
        }
        return true;
    }

    for (int round = 0; round < MaxCyclesPerUpdate; ++round)
    {
        const double cycleStart = static_cast<double>(e._eventCycle) * d;
        const double played = static_cast<double>(e._trackTime) - cycleStart;
        const float localTo = static_cast<float>(std::min(played, static_cast<double>(d)));
        // Events in time order, each once per cycle: several at one time all fire.
        while (e._eventsFired < events.size() && events[e._eventsFired].time <= localTo)
        {
            const EventData& ev = events[e._eventsFired++];
            Fire(Kind::Event, entry, &ev);
            if (!stillCurrent())
                return false;
        }
        if (played < d)
            return true;
        if (e._cyclesCompleted <= e._eventCycle)
        {
            e._cyclesCompleted = e._eventCycle + 1;
            Fire(Kind::Complete, entry);
            if (!stillCurrent())
                return false;
        }
        // A non-looping entry holds its end; a loop goes on with its next cycle, whose
        // events at time 0 fire right after this completion.
        if (!e._loop || e._eventCycle >= MaxCycles)
            return true;
        ++e._eventCycle;
        e._eventsFired = 0;
    }
    // Too many cycles for one update: skip the rest without callbacks.
    e._eventCycle = WholeCycles(e._trackTime, d);
    e._cyclesCompleted = e._eventCycle;
    const float local = static_cast<float>(static_cast<double>(e._trackTime) - static_cast<double>(e._eventCycle) * d);
    e._eventsFired = EventsUpTo(events, local, [](const EventData& ev) { return ev.time; });
    return true;
}

void AnimationState::Fire(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event)
{
    // Callbacks raised inside a callback (a complete handler that sets the next animation)
    // wait until the one being delivered has reached all its handlers, so every handler
    // sees the callbacks in the order they happened.
    _pending.push_back(Pending{kind, entry, event});
    if (_draining)
        return;
    _draining = true;
    struct Leave
    {
        AnimationState& state;
        bool done = false;
        ~Leave()
        {
            state._draining = false;
            if (!done)
                state._pending.clear(); // a handler threw: what it queued is dropped
        }
    } leave{*this};
    while (!_pending.empty())
    {
        Pending p = std::move(_pending.front());
        _pending.pop_front();
        Deliver(p.kind, p.entry, p.event);
    }
    leave.done = true;
}

void AnimationState::Deliver(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event)
{
    // Copies: a handler may replace itself or add listeners, which would move the one running.
    switch (kind)
    {
    case Kind::Start:
        if (auto h = entry->_onStart)
            h(entry);
        break;
    case Kind::Event:
        if (auto h = entry->_onEvent)
            h(entry, *event);
        break;
    case Kind::Complete:
        if (auto h = entry->_onComplete)
            h(entry);
        break;
    case Kind::End:
        if (auto h = entry->_onEnd)
            h(entry);
        break;
    }
    // Listeners there were when this began; removed ones are skipped, and dropped from the
    // list only when no walk of it is in progress.
    ++_dispatchDepth;
    struct Leave
    {
        AnimationState& state;
        ~Leave()
        {
            if (--state._dispatchDepth == 0)
                state.DropRemovedListeners();
        }
    } leave{*this};
    const size_t count = _listeners.size();
    for (size_t n = 0; n < count && n < _listeners.size(); ++n)
    {
        if (_listeners[n].kind != kind || _listeners[n].id == 0)
            continue;
        if (kind == Kind::Event)
        {
            auto h = _listeners[n].eventHandler;
            if (h)
                h(entry, *event);
        }
        else
        {
            auto h = _listeners[n].handler;
            if (h)
                h(entry);
        }
    }
}

void AnimationState::DropRemovedListeners()
{
    std::erase_if(_listeners, [](const Listener& l) { return l.id == 0; });
}

int AnimationState::AddListener(Listener listener)
{
    listener.id = _nextListenerId++;
    _listeners.push_back(std::move(listener));
    return _listeners.back().id;
}

int AnimationState::AddStartListener(TrackEntry::Handler handler)
{
    return AddListener(Listener{0, Kind::Start, std::move(handler), nullptr});
}

int AnimationState::AddEventListener(TrackEntry::EventHandler handler)
{
    return AddListener(Listener{0, Kind::Event, nullptr, std::move(handler)});
}

int AnimationState::AddCompleteListener(TrackEntry::Handler handler)
{
    return AddListener(Listener{0, Kind::Complete, std::move(handler), nullptr});
}

int AnimationState::AddEndListener(TrackEntry::Handler handler)
{
    return AddListener(Listener{0, Kind::End, std::move(handler), nullptr});
}

void AnimationState::RemoveListener(int id)
{
    for (Listener& l : _listeners)
        if (l.id == id && id != 0)
            l.id = 0;
    if (_dispatchDepth == 0)
        DropRemovedListeners();
}

void AnimationState::ClearListeners()
{
    for (Listener& l : _listeners)
        l.id = 0;
    if (_dispatchDepth == 0)
        DropRemovedListeners();
}

} // namespace engine::skeleton
