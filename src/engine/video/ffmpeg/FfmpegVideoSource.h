#pragma once
// The video player's source on FFmpeg's libraries.

#include <memory>
#include <optional>
#include <string>

#include "engine/video/VideoPlayer.h"

namespace engine::video
{

/// Opens .mp4 (and any other container FFmpeg reads) from local files only. Open reads the
/// container's header: the clip's length and picture size, or the error that keeps it from
/// playing (no file, no video stream, no decoder, no length). With `decodeFrames` the
/// pictures are decoded and converted to RGBA for a renderer that shows them; without it
/// (headless runs) nothing is decoded and the clip is timed by its length alone, which a
/// plain .mp4 gives from its header (ReadMp4Header) without loading the libraries.
class FfmpegVideoSource final : public VideoSource
{
public:
    explicit FfmpegVideoSource(bool decodeFrames) : _decodeFrames(decodeFrames) {}

    std::optional<VideoClipInfo> Open(const std::string& url, std::string& error) override;
    std::unique_ptr<VideoFrameReader> OpenFrames(const std::string& url) override;

private:
    bool _decodeFrames;
};

} // namespace engine::video
