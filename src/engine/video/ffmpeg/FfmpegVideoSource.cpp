/*
 * Reads the length and size of a local clip and, when pictures are wanted, decodes them forward
 * into RGBA. Open answers from the MP4 header or through a short-lived Demuxer. OpenFrames returns
 * a reader whose Decoder has a Demuxer of its own, so the two calls share no open file. FFmpeg is
 * called through the loaded table, which is why both calls check FfmpegLibraries::Get before they
 * create any of these objects.
 */
#include "engine/video/ffmpeg/FfmpegVideoSource.h"


#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/video/Mp4Header.h"
#include "engine/video/ffmpeg/FfmpegLibraries.h"

namespace engine::video
{
namespace
{

// The loaded libraries: everything below runs only after FfmpegVideoSource found them.
const FfmpegLibraries& Ff() { return FfmpegLibraries::Loaded(); }

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ff().av_strerror(code, text, sizeof text);
    return text;
}

/// An opened container and its video stream.
struct Demuxer
{
    // Owned here and closed by the destructor. It stays null until a file is open, and closing
    // null does nothing, so a failed Open needs no cleanup of its own.
    AVFormatContext* format = nullptr;
    int stream = -1;

    Demuxer() = default;
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;
    ~Demuxer() { Ff().avformat_close_input(&format); }

    // Valid only after Open succeeded; until then the index is -1.
    AVStream* Stream() const { return format->streams[stream]; }

    /// Opens a local file: the file protocol only, so a name never reaches a network or
    /// pipe protocol.
    bool Open(const std::string& url, std::string& error)
    {
        if (url.empty())
        {
            error = "Cannot read file " + url;
            return false;
        }
        AVDictionary* options = nullptr;
        Ff().av_dict_set(&options, "protocol_whitelist", "file", 0);
        // The "file:" prefix makes the whole name a path. Without it a name such as "a:b.mp4"
        // could be read as a protocol called "a".
        const int opened = Ff().avformat_open_input(&format, ("file:" + url).c_str(), nullptr, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or
        // not the file opened.
        Ff().av_dict_free(&options);
        if (opened < 0)
        {
            error = "Cannot read file " + url + ": " + AvError(opened);
            return false;
        }
        // Reads some packets to fill in stream facts that the container's header may leave out.
        if (const int found = Ff().avformat_find_stream_info(format, nullptr); found < 0)
        {
            error = "Cannot read the streams of " + url + ": " + AvError(found);
            return false;
        }
        stream = Ff().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream < 0)
        {
            error = "No video stream in " + url;
            return false;
        }
        // Checked here so that a missing decoder is reported as an error with a message when the
        // clip is opened.
        if (Ff().avcodec_find_decoder(Stream()->codecpar->codec_id) == nullptr)
        {
            error = "No decoder for the video of " + url;
            return false;
        }
        return true;
    }

    /// Seconds of the video stream, else of the container; 0 when neither says.
    double Length() const
    {
        const AVStream* video = Stream();
        // Stream durations count in the stream's own time base: 46080 ticks of 1/15360 second are
        // 3 seconds. The container's duration below counts in AV_TIME_BASE units, so 3000000 is
        // also 3 seconds.
        if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
            return static_cast<double>(video->duration) * av_q2d(video->time_base);
        if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
            return static_cast<double>(format->duration) / AV_TIME_BASE;
        return 0.0;
    }
};

/// Decodes one opened clip forward, one picture ahead of the time asked.
class Decoder
{
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    // These calls accept null, so a decoder whose Open stopped halfway is released the same way.
    // The demuxer is a member and closes after this body, once the codec is gone.
    ~Decoder()
    {
        Ff().sws_freeContext(_scaler);
        Ff().av_frame_free(&_frame);
        Ff().av_packet_free(&_packet);
        Ff().avcodec_free_context(&_codec);
    }

    bool Open(const std::string& url)
    {
        std::string error;
        if (!_demuxer.Open(url, error))
            return false;
        const AVCodecParameters* parameters = _demuxer.Stream()->codecpar;
        const AVCodec* decoder = Ff().avcodec_find_decoder(parameters->codec_id);
        _codec = Ff().avcodec_alloc_context3(decoder);
        _frame = Ff().av_frame_alloc();
        _packet = Ff().av_packet_alloc();
        if (_codec == nullptr || _frame == nullptr || _packet == nullptr ||
            Ff().avcodec_parameters_to_context(_codec, parameters) < 0 || Ff().avcodec_open2(_codec, decoder, nullptr) < 0)
            return false;
        const AVStream* video = _demuxer.Stream();
        _timeBase = av_q2d(video->time_base);
        // Times are measured from the stream's first stamp, so a clip whose stamps start above
        // zero still begins at 0 seconds.
        _start = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
        return true;
    }

    /// Converts every picture due by `seconds` into `picture`, the last one staying there.
    void Advance(double seconds, VideoFrame& picture)
    {
        while (true)
        {
            // A picture decoded too early stays in _frame for a later call; decoding again before
            // it is converted would overwrite it. With pictures at 0, 0.25, 0.5 and 0.75, asking
            // for 0.6 converts three and leaves the fourth pending.
            if (!_pending && !DecodeNext())
                break;
            // The small margin keeps a picture due exactly now from slipping to the next call
            // through rounding.
            if (_pendingTime > seconds + 1e-6)
                break;
            Convert(picture);
            _pending = false;
        }
    }

private:
    // The next picture into _frame with its time; false at the end of the clip or on an error.
    bool DecodeNext()
    {
        while (!_ended)
        {
            // Pictures are drained before more packets are sent, because one packet may yield no
            // picture or several. EAGAIN means that the decoder wants more input.
            const int received = Ff().avcodec_receive_frame(_codec, _frame);
            if (received == 0)
            {
                const int64_t stamp = _frame->best_effort_timestamp != AV_NOPTS_VALUE ? _frame->best_effort_timestamp
                                                                                      : _frame->pts;
                // A picture without a stamp gets time 0 and so counts as due at once.
                _pendingTime = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp - _start) * _timeBase : 0.0;
                _pending = true;
                return true;
            }
            if (received != AVERROR(EAGAIN))
            {
                _ended = true;
                break;
            }
            // After the flush there is no input left to give, so a request for more has to end the
            // loop.
            if (_flushing)
            {
                _ended = true;
                break;
            }
            const int read = Ff().av_read_frame(_demuxer.format, _packet);
            if (read < 0)
            {
                _flushing = true;
                // A null packet tells the decoder that the input is over, and it then gives out
                // the pictures it still holds back.
                Ff().avcodec_send_packet(_codec, nullptr);
                continue;
            }
            if (_packet->stream_index == _demuxer.stream && Ff().avcodec_send_packet(_codec, _packet) < 0)
                engine::Log::Warning("a video packet could not be decoded; it is skipped");
            // Releases the data of each packet read, including those of other streams such as
            // sound, before the next read reuses the packet.
            Ff().av_packet_unref(_packet);
        }
        return false;
    }

    void Convert(VideoFrame& picture)
    {
        const int width = _frame->width;
        const int height = _frame->height;
        if (width <= 0 || height <= 0)
            return;
        // Reuses the scaler while size and pixel format stay the same and replaces it when they
        // change. The old pointer may be freed by the call, so the result must be stored back.
        _scaler = Ff().sws_getCachedContext(_scaler, width, height, static_cast<AVPixelFormat>(_frame->format), width,
                                       height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (_scaler == nullptr)
            return;
        picture.width = width;
        picture.height = height;
        // Counts converted pictures from 0. A fresh Decoder starts again at 0.
        picture.number = _count++;
        // Widening before the multiplication keeps large sizes from overflowing int. A 1280 by 720
        // picture takes 3686400 bytes.
        picture.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
        // RGBA is packed into one plane, and rows of width * 4 bytes leave no padding between
        // them.
        const int strides[4] = {width * 4, 0, 0, 0};
        Ff().sws_scale(_scaler, _frame->data, _frame->linesize, 0, height, planes, strides);
    }

    Demuxer _demuxer;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    double _timeBase = 0.0;
    int64_t _start = 0;
    bool _pending = false;
    double _pendingTime = 0.0;
    bool _ended = false;
    // Set once the input has run out, while held-back pictures may still come; _ended means that
    // no more will.
    bool _flushing = false;
    int64_t _count = 0;
};

/// Keeps the latest picture due; an earlier time opens the clip afresh, which for a cut-in
/// of a few seconds is cheaper and surer than seeking back.
class FfmpegFrameReader final : public VideoFrameReader
{
public:
    explicit FfmpegFrameReader(std::string url) : _url(std::move(url)) {}

    bool Open()
    {
        _decoder = std::make_unique<Decoder>();
        // Clears the old picture, so a restarted clip cannot show one from its previous run.
        _picture = {};
        _lastAsked = 0.0;
        return _decoder->Open(_url);
    }

    const VideoFrame* FrameAt(double seconds) override
    {
        // Going from 2.9 back to 0.1 seconds opens the clip again; asking for the same time twice
        // does not.
        if (seconds < _lastAsked && !Open())
            return nullptr;
        _lastAsked = seconds;
        _decoder->Advance(seconds, _picture);
        // Empty until a first picture was converted. Past the end of the clip the last picture
        // stays.
        return _picture.rgba.empty() ? nullptr : &_picture;
    }

private:
    std::string _url;
    std::unique_ptr<Decoder> _decoder;
    double _lastAsked = 0.0;
    VideoFrame _picture;
};

} // namespace

std::optional<VideoClipInfo> FfmpegVideoSource::Open(const std::string& url, std::string& error)
{
    // A run that shows no pictures needs only the clip's length and size: a plain clip's
    // header gives them, and the libraries stay unloaded.
    if (!_decodeFrames && !url.empty())
    {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        std::error_code missing;
        if (!std::filesystem::exists(url, missing))
        {
            error = "Cannot read file " + url + ": " + std::strerror(ENOENT);
            return std::nullopt;
        }
        // A header that yields no facts is no error yet: FFmpeg gets to try the file next.
        if (std::optional<VideoClipInfo> info = ReadMp4Header(url))
            return info;
    }
    if (FfmpegLibraries::Get(error) == nullptr)
        return std::nullopt;
    Demuxer demuxer;
    if (!demuxer.Open(url, error))
        return std::nullopt;
    const double length = demuxer.Length();
    if (length <= 0.0)
    {
        error = "Cannot read the length of " + url;
        return std::nullopt;
    }
    const AVCodecParameters* parameters = demuxer.Stream()->codecpar;
    return VideoClipInfo{static_cast<float>(length), parameters->width, parameters->height};
}

std::unique_ptr<VideoFrameReader> FfmpegVideoSource::OpenFrames(const std::string& url)
{
    std::string error;
    // The reason is dropped, since null is how this seam says that there are no pictures to show.
    if (!_decodeFrames || FfmpegLibraries::Get(error) == nullptr)
        return nullptr;
    auto reader = std::make_unique<FfmpegFrameReader>(url);
    if (!reader->Open())
        return nullptr;
    return reader;
}

} // namespace engine::video
