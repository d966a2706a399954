#pragma once
// FFmpeg's libraries, loaded when a clip is first opened rather than at the program's start.

#include <string>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/error.h>
#include <libavutil/version.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

namespace engine::video
{

/// The FFmpeg functions the video source calls, found in the libraries of the major versions
/// the client was built against (libavformat.so.N and so on). A run that never plays a
/// cut-in never maps them, and the program starts without them; a machine without them plays
/// no clip and says why.
struct FfmpegLibraries
{
#define GC_FFMPEG_FUNCTION(name) decltype(&::name) name = nullptr;
#include "engine/video/ffmpeg/FfmpegFunctions.inc"
#undef GC_FFMPEG_FUNCTION

    /// The functions, the libraries loaded on the first call; null when a library or a
    /// function is missing, with `error` saying which (the same answer on every call).
    static const FfmpegLibraries* Get(std::string& error);
    /// The functions, once Get found them.
    static const FfmpegLibraries& Loaded();
};

} // namespace engine::video
