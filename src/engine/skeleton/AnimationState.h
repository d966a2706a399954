#pragma once
// Animations played on numbered tracks, with queues and callbacks.

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton
{

class Skeleton;

/// Plays a figure's animations on numbered tracks (track 0 the main one). Each track has a
/// current entry and a queue. Update(delta) moves every current entry forward and fires its
/// callbacks; SetAnimation replaces a track's entry at once (the old entry's end, then the
/// new one's start, fire inside the call); AddAnimation queues an entry that starts when
/// the entry before it has reached its animation's end plus the queued delay (for a
/// looping entry: the end of its first cycle, or at once if that has passed), the time
/// left over in that update going to the new entry. There is no mixing between animations.
///
/// Callbacks may set, queue and clear animations on this state, and add or remove
/// listeners. A callback reaches the entry's handler and then every listener; callbacks
/// raised meanwhile follow once it has, and an entry replaced by a callback fires nothing
/// more of its own.
class AnimationState
{
public:
    /// The animation name of empty entries.
    static constexpr std::string_view EmptyAnimationName = "<empty>";

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Plays `name` on `track` from its start, replacing the current entry and dropping the
    /// queue; null (and nothing changes) when the data has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues `name` after the last entry of `track`; on an empty track it plays at once
    /// (the delay is not used). Null when the data has no such animation.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Replaces the track's entry with an empty one lasting `mixDuration` seconds (the pose
    /// of that track goes back to the setup pose).
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    /// Ends every track's entry (their end callbacks fire) and drops the queues.
    void ClearTracks();
    void ClearTrack(int track);
    /// The current entry of `track`, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Moves every track forward by `delta` seconds (times the state's time scale).
    void Update(float delta);
    /// Poses the skeleton: bones back to the setup pose and slots to the skin's
    /// attachments, then the timelines of each track's current entry at its animation time,
    /// later tracks over earlier ones (each part as it is first read: Skeleton::Pose). True
    /// when any track has an entry.
    bool Apply(Skeleton& skeleton) const;

    // Listeners of every entry of this state; each returns an id for RemoveListener.
    int AddStartListener(TrackEntry::Handler handler);
    int AddEventListener(TrackEntry::EventHandler handler);
    int AddCompleteListener(TrackEntry::Handler handler);
    int AddEndListener(TrackEntry::Handler handler);
    void RemoveListener(int id);
    void ClearListeners();

    const SkeletonData& Data() const { return *_data; }

    /// Ends this state for good, from anywhere, also from inside one of its callbacks (a
    /// figure re-initialised or cleared by its own callback): tracks and listeners go without
    /// callbacks, callbacks not yet delivered are dropped and an update in progress stops.
    void Retire();
    /// A callback of this state is being delivered.
    bool Dispatching() const { return _draining; }

private:
    enum class Kind
    {
        Start,
        Event,
        Complete,
        End
    };
    struct Listener
    {
        int id;
        Kind kind;
        TrackEntry::Handler handler;
        TrackEntry::EventHandler eventHandler;
    };
    struct Pending
    {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        const EventData* event; // points into the entry's animation, which it keeps alive
    };
    struct Track
    {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        uint64_t generation = 0; // changes whenever `current` does
    };

    Track& TrackAt(int index);
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> MakeEmpty(int track, float duration, float delay);
    std::shared_ptr<TrackEntry> Install(int track, std::shared_ptr<TrackEntry> entry);
    std::shared_ptr<TrackEntry> Queue(int track, std::shared_ptr<TrackEntry> entry);
    void UpdateTrack(int index, float delta);
    // Fires events and completions of `entry` up to its track time; false when a callback
    // replaced the entry (nothing more may fire for it).
    bool FireTimeline(int index, const std::shared_ptr<TrackEntry>& entry);
    void Fire(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
    void Deliver(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event);
    int AddListener(Listener listener);
    void DropRemovedListeners();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Listener> _listeners;
    float _timeScale = 1.0f;
    int _nextListenerId = 1;
    int _dispatchDepth = 0;
    std::deque<Pending> _pending;
    bool _draining = false;
    mutable std::vector<PoseTrack> _poseTracks; // what Apply hands the skeleton, kept between frames
};

} // namespace engine::skeleton
