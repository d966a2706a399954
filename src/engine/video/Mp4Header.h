#pragma once
// The facts of an .mp4 clip read from its header alone, without a decoder.

#include <optional>
#include <string>

#include "engine/video/VideoPlayer.h"

namespace engine::video
{

/// The length and picture size of the first video track of an .mp4 file, from its movie
/// header (the track's media length in its own time scale, the picture size of its sample
/// entry). Only a plain clip is answered: one whose video track has a common codec (H.264 or
/// MPEG-4 video) and at most one edit that starts at the media's beginning; anything else,
/// and any file that is not a well-formed .mp4, gives none, so that the caller asks a decoder
/// instead. Reads at most the movie header box, capped in size.
std::optional<VideoClipInfo> ReadMp4Header(const std::string& path);

} // namespace engine::video
