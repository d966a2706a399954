#pragma once
// A video player for full-screen clips (battle cut-ins), behind a seam that opens clips.

#include <cstdint>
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

/// One decoded picture of a clip: RGBA bytes, row after row from the top.
struct VideoFrame
{
    int width = 0;
    int height = 0;
    int64_t number = 0; // which picture of the clip, counted from 0
    std::vector<uint8_t> rgba;
};

/// Decodes the pictures of one opened clip, forward in time.
class VideoFrameReader
{
public:
    virtual ~VideoFrameReader() = default;
    /// The picture shown at `seconds` into the clip (the last one that starts at or before
    /// it), or null when there is none; valid until the next call. An earlier time than the
    /// last call starts over from the clip's beginning.
    virtual const VideoFrame* FrameAt(double seconds) = 0;
};

/// Opens clips by URL (a file path). A decoding backend can stand behind this seam; the
/// stand-in below is what runs without one.
class VideoSource
{
public:
    virtual ~VideoSource() = default;
    /// The clip's facts, or none with `error` set to what went wrong.
    virtual std::optional<VideoClipInfo> Open(const std::string& url, std::string& error) = 0;
    /// A reader of the clip's pictures, for a backend that shows them; none by default (the
    /// frame then draws as a placeholder named after the clip).
    virtual std::unique_ptr<VideoFrameReader> OpenFrames(const std::string& /*url*/) { return nullptr; }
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
/// there. While prepared its frame texture is Texture(), which a RawImage can draw: when the
/// source reads the clip's pictures, each new one is handed to the engine's renderer under
/// that name; otherwise the backends draw a placeholder named after the clip. It never plays
/// by itself, and deactivating it stops it.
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
    /// The seam the clip is opened through (the engine's default source unless set).
    void SetSource(std::shared_ptr<VideoSource> source);
    /// The source new players of the current engine open their clips through; null restores
    /// the stand-in. The client installs its decoding backend here.
    static void SetDefaultSource(std::shared_ptr<VideoSource> source);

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
    /// Hands the picture at the current time to the renderer, when the source reads pictures.
    void ShowFrame();
    void ReleaseFrames();
    template <typename... Args, typename Fn>
    void Raise(const std::vector<Fn>& callbacks, Args&&... args);

    std::string _url;
    bool _looping = false;
    float _speed = 1.0f;
    std::shared_ptr<VideoSource> _source;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    VideoClipInfo _info;
    std::unique_ptr<VideoFrameReader> _frames;
    int64_t _shownNumber = -1;
    std::string _frameTexture; // the renderer's name of the pictures handed over
    double _time = 0.0;
    std::vector<Callback> _prepareCompleted;
    std::vector<Callback> _loopPointReached;
    std::vector<ErrorCallback> _errorReceived;
};

} // namespace engine::video
