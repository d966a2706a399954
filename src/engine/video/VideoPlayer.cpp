/*
 * Runs video playback as a state machine advanced by Update. Prepare and Play on an idle player
 * only record the request; the following Update opens the clip through the player's VideoSource,
 * and later ones move the clock and hand the frame for that time to the renderer. Stop is the
 * common way back to idle: changing the URL or source, a failed open and disabling the component
 * all go through it. Callbacks are raised after the state is settled, so they may call back into
 * the player.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "engine/Engine.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"

namespace engine::video
{

// Answers from the file system alone: any non-empty regular file counts as a clip of the
// configured length at 1280 by 720.
std::optional<VideoClipInfo> StandInVideoSource::Open(const std::string& url, std::string& error)
{
    std::error_code ec;
    const std::filesystem::path file(url);
    if (url.empty() || !std::filesystem::is_regular_file(file, ec))
    {
        error = "Cannot read file " + url;
        return std::nullopt;
    }
    // On failure file_size returns the largest value rather than 0, so ec has to be tested too,
    // after the call.
    if (std::filesystem::file_size(file, ec) == 0 || ec)
    {
        error = "Cannot decode empty file " + url;
        return std::nullopt;
    }
    return VideoClipInfo{_length, 1280, 720};
}

namespace
{
std::shared_ptr<VideoSource> StandInSource()
{
    // Stateless, so one instance can serve every engine of the process.
    static const std::shared_ptr<VideoSource> source = std::make_shared<StandInVideoSource>();
    return source;
}

// The default source belongs to the engine, so a test's engine starts with the stand-in.
struct DefaultVideoSource
{
    std::shared_ptr<VideoSource> source;
};

std::shared_ptr<VideoSource> DefaultSource()
{
    const DefaultVideoSource& current = Engine::CurrentLocal<DefaultVideoSource>();
    return current.source ? current.source : StandInSource();
}
} // namespace

void VideoPlayer::SetDefaultSource(std::shared_ptr<VideoSource> source)
{
    Engine::CurrentLocal<DefaultVideoSource>().source = std::move(source);
}

VideoPlayer::VideoPlayer() : _source(DefaultSource()) {}

void VideoPlayer::SetUrl(std::string url)
{
    if (url == _url)
        return;
    Stop();
    _url = std::move(url);
}

void VideoPlayer::SetSource(std::shared_ptr<VideoSource> source)
{
    Stop();
    _source = source ? std::move(source) : DefaultSource();
}

void VideoPlayer::Prepare()
{
    if (_state == State::Idle)
        _state = State::Preparing;
}

void VideoPlayer::Play()
{
    switch (_state)
    {
    case State::Idle:
        _state = State::Preparing;
        _playWhenPrepared = true;
        break;
    case State::Preparing: _playWhenPrepared = true; break;
    case State::Prepared:
    case State::Paused:
        // A clip that ran to its end rests in Prepared with its time at the length, so playing it
        // again starts over.
        if (_time >= _info.length)
            _time = 0.0;
        _state = State::Playing;
        break;
    case State::Playing: break;
    }
}

void VideoPlayer::Pause()
{
    if (_state == State::Playing)
        _state = State::Paused;
}

void VideoPlayer::Stop()
{
    ReleaseFrames();
    _state = State::Idle;
    _playWhenPrepared = false;
    _time = 0.0;
    _info = {};
}

std::string VideoPlayer::Texture() const
{
    if (!IsPrepared())
        return {};
    return std::string(VideoFramePrefix) + std::filesystem::path(_url).filename().string();
}

template <typename... Args, typename Fn>
void VideoPlayer::Raise(const std::vector<Fn>& callbacks, Args&&... args)
{
    // A copy: a callback may add callbacks, or stop and restart the player.
    const std::vector<Fn> copy = callbacks;
    // The arguments are passed on without forwarding, since a moved value would reach only the
    // first callback.
    for (const Fn& fn : copy)
        if (fn)
            fn(*this, args...);
}

void VideoPlayer::FinishPreparing()
{
    std::string error;
    std::optional<VideoClipInfo> info = _source->Open(_url, error);
    if (!info)
    {
        // Stopping comes before the callback, so a new URL or Play set from inside it is not
        // undone.
        Stop();
        Raise(_errorReceived, error);
        return;
    }
    _info = *info;
    _time = 0.0;
    _frames = _source->OpenFrames(_url);
    // Set ahead of ShowFrame, because Texture() gives an empty name until the player is prepared.
    _state = _playWhenPrepared ? State::Playing : State::Prepared;
    _playWhenPrepared = false;
    ShowFrame();
    Raise(_prepareCompleted);
}

void VideoPlayer::Update()
{
    if (_state == State::Preparing)
    {
        FinishPreparing();
        return; // playback counts from the next frame
    }
    if (_state != State::Playing)
        return;
    _time += static_cast<double>(engine::Time::UnscaledDeltaTime()) * _speed;
    if (_time < _info.length)
    {
        ShowFrame();
        return;
    }
    // With length 2 and time 4.5 the loop leaves 0.5, and the callback is raised once for both
    // passes. A zero length would never leave the loop.
    if (_looping && _info.length > 0.0f)
        while (_time >= _info.length)
            _time -= _info.length;
    else
    {
        _time = _info.length;
        _state = State::Prepared;
    }
    Raise(_loopPointReached);
}

void VideoPlayer::ShowFrame()
{
    Engine* engine = Engine::Current();
    if (!_frames || engine == nullptr)
        return;
    const VideoFrame* frame = _frames->FrameAt(_time);
    // Uploads only when the frame number or texture name has changed.
    if (frame == nullptr || (frame->number == _shownNumber && _frameTexture == Texture()))
        return;
    _shownNumber = frame->number;
    _frameTexture = Texture();
    engine->Renderer().SetVideoFrame(_frameTexture, frame->width, frame->height, frame->rgba.data());
}

void VideoPlayer::ReleaseFrames()
{
    if (!_frameTexture.empty())
        if (Engine* engine = Engine::Current())
            engine->Renderer().ClearVideoFrame(_frameTexture);
    _frameTexture.clear();
    _shownNumber = -1;
    _frames.reset();
}

void VideoPlayer::OnDisable() { Stop(); }

std::string VideoPlayer::DebugText() const
{
    // Indexed by the value of State, so the order must match the enum.
    static constexpr const char* kStates[] = {"idle", "preparing", "prepared", "paused", "playing"};
    return fmt::format("video {} {} t={:.2f}/{:g} x{:g}", _url, kStates[static_cast<int>(_state)], _time, _info.length,
                       _speed);
}

} // namespace engine::video
