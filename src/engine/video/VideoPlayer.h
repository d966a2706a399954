#pragma once
// A video player for full-screen clips (battle cut-ins), behind a seam that opens clips.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine::video
{

/// What a source knows of a clip once it opened it.
struct VideoClipInfo
{
    float length = 0.0f; // seconds at speed 1
    int width = 0;
    int height = 0;
};

/// Opens clips by URL (a file path). A decoding backend can stand behind this seam; the
/// stand-in below is what runs without one.
class VideoSource
{
public:
    virtual ~VideoSource() = default;
    /// The clip's facts, or none with `error` set to what went wrong.
    virtual std::optional<VideoClipInfo> Open(const std::string& url, std::string& error) = 0;
};

/// Accepts any clip whose file exists and is not empty and plays it for `length` seconds
/// (3 by default); a missing or empty file is an error, as a decoder would report it.
class StandInVideoSource final : public VideoSource
{
public:
    explicit StandInVideoSource(float length = 3.0f) : _length(length) {}
    std::optional<VideoClipInfo> Open(const std::string& url, std::string& error) override;

private:
    float _length;
};

/// Plays one clip from a URL. Prepare opens it (the answer comes in a later frame, as a
/// decoder's would: the prepare-completed callbacks, or the error callbacks with a
/// message); Play prepares first when needed and starts once prepared. Playback runs on
/// real time times the playback speed, so a pause of game time does not stop a cut-in.
/// At the end of the clip the loop-point callbacks run; a clip that does not loop stops
/// there. While prepared its frame texture is Texture(), which a RawImage can draw (the
/// backends draw it as a placeholder named after the clip). It never plays by itself, and
/// deactivating it stops it.
class VideoPlayer final : public Component
{
public:
    using Callback = std::function<void(VideoPlayer&)>;
    using ErrorCallback = std::function<void(VideoPlayer&, const std::string& message)>;

    VideoPlayer();

    const std::string& Url() const { return _url; }
    /// A new URL drops the clip prepared before.
    void SetUrl(std::string url);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    float PlaybackSpeed() const { return _speed; }
    void SetPlaybackSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    /// The seam the clip is opened through (the stand-in by default).
    void SetSource(std::shared_ptr<VideoSource> source);

    void Prepare();
    void Play();
    void Pause();
    /// Stops and forgets the prepared clip; the next Play prepares again.
    void Stop();

    bool IsPrepared() const { return _state >= State::Prepared; }
    bool IsPlaying() const { return _state == State::Playing; }
    /// Seconds into the clip, and its length (0 before it is prepared).
    double Time() const { return _time; }
    double Length() const { return _info.length; }
    /// The frame texture's name while prepared ("video:<url>"), empty otherwise.
    std::string Texture() const;

    void AddPrepareCompleted(Callback callback) { _prepareCompleted.push_back(std::move(callback)); }
    void AddLoopPointReached(Callback callback) { _loopPointReached.push_back(std::move(callback)); }
    void AddErrorReceived(ErrorCallback callback) { _errorReceived.push_back(std::move(callback)); }

    std::string DebugText() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class State
    {
        Idle,
        Preparing,
        Prepared,
        Paused,
        Playing
    };
    void FinishPreparing();
    template <typename... Args, typename Fn>
    void Raise(const std::vector<Fn>& callbacks, Args&&... args);

    std::string _url;
    bool _looping = false;
    float _speed = 1.0f;
    std::shared_ptr<VideoSource> _source;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    VideoClipInfo _info;
    double _time = 0.0;
    std::vector<Callback> _prepareCompleted;
    std::vector<Callback> _loopPointReached;
    std::vector<ErrorCallback> _errorReceived;
};

} // namespace engine::video
