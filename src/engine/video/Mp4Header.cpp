#include "engine/video/Mp4Header.h"

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine::video
{
namespace
{

// The movie header box of a clip is small (a few kilobytes for a cut-in); a larger one is
// not a clip of ours and is left to the decoder.
constexpr uint64_t MaxMovieBox = 4u << 20;

uint32_t Be32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }
uint64_t Be64(const uint8_t* p) { return (uint64_t{Be32(p)} << 32) | Be32(p + 4); }
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

/// A box inside a buffer: its type and payload.
struct Box
{
    std::string_view type;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

/// The boxes one after another in [data, data + size); stops at the first malformed one
/// (`ok` false then).
class Boxes
{
public:
    Boxes(const uint8_t* data, size_t size) : _at(data), _end(data + size) {}
    bool Next(Box& box)
    {
        const auto left = static_cast<size_t>(_end - _at);
        if (left == 0)
            return false;
        if (left < 8)
            return Fail();
        uint64_t size = Be32(_at);
        size_t header = 8;
        if (size == 1)
        {
            if (left < 16)
                return Fail();
            size = Be64(_at + 8);
            header = 16;
        }
        else if (size == 0)
            size = left;
        if (size < header || size > left)
            return Fail();
        box.type = std::string_view(reinterpret_cast<const char*>(_at + 4), 4);
        box.data = _at + header;
        box.size = static_cast<size_t>(size) - header;
        _at += size;
        return true;
    }
    bool Ok() const { return _ok; }

private:
    bool Fail()
    {
        _ok = false;
        return false;
    }
    const uint8_t* _at;
    const uint8_t* _end;
    bool _ok = true;
};

std::optional<Box> Child(const Box& parent, std::string_view type)
{
    Boxes boxes(parent.data, parent.size);
    Box box;
    while (boxes.Next(box))
        if (box.type == type)
            return box;
    return std::nullopt;
}

/// What one track says of itself; `video` when its handler is a video handler.
struct Track
{
    bool video = false;
    bool plain = false; // a codec and edits this reader answers for
    double length = 0.0;
    int width = 0;
    int height = 0;
};

bool PlainEdits(const Box& trak)
{
    const auto edts = Child(trak, "edts");
    if (!edts)
        return true;
    const auto elst = Child(*edts, "elst");
    if (!elst)
        return true;
    if (elst->size < 8)
        return false;
    const uint8_t version = elst->data[0];
    const uint32_t count = Be32(elst->data + 4);
    if (count == 0)
        return true;
    const size_t entry = version == 1 ? 20 : 12;
    if (count != 1 || elst->size < 8 + entry)
        return false;
    // One edit: its media time (after the segment's duration) must be the media's start.
    const uint8_t* e = elst->data + 8;
    const int64_t mediaTime = version == 1 ? static_cast<int64_t>(Be64(e + 8)) : static_cast<int32_t>(Be32(e + 4));
    return mediaTime == 0;
}

std::optional<Track> ReadTrack(const Box& trak)
{
    const auto mdia = Child(trak, "mdia");
    if (!mdia)
        return std::nullopt;
    Track track;
    const auto hdlr = Child(*mdia, "hdlr");
    if (!hdlr || hdlr->size < 12)
        return std::nullopt;
    track.video = std::string_view(reinterpret_cast<const char*>(hdlr->data + 8), 4) == "vide";
    if (!track.video)
        return track;
    const auto mdhd = Child(*mdia, "mdhd");
    if (!mdhd || mdhd->size < 4)
        return std::nullopt;
    uint32_t timescale = 0;
    uint64_t duration = 0;
    if (mdhd->data[0] == 1)
    {
        if (mdhd->size < 32)
            return std::nullopt;
        timescale = Be32(mdhd->data + 20);
        duration = Be64(mdhd->data + 24);
    }
    else
    {
        if (mdhd->size < 20)
            return std::nullopt;
        timescale = Be32(mdhd->data + 12);
        duration = Be32(mdhd->data + 16);
    }
    if (timescale == 0 || duration == 0 || duration == UINT64_MAX || duration == UINT32_MAX)
        return std::nullopt;
    track.length = static_cast<double>(duration) / timescale;

    const auto minf = Child(*mdia, "minf");
    const auto stbl = minf ? Child(*minf, "stbl") : std::nullopt;
    const auto stsd = stbl ? Child(*stbl, "stsd") : std::nullopt;
    // The first sample entry: its size and codec, then a visual entry's fields.
    if (!stsd || stsd->size < 8 + 8 + 28 || Be32(stsd->data + 4) == 0)
        return std::nullopt;
    const uint8_t* sample = stsd->data + 8;
    const std::string_view codec(reinterpret_cast<const char*>(sample + 4), 4);
    track.width = Be16(sample + 8 + 24);
    track.height = Be16(sample + 8 + 26);
    track.plain = (codec == "avc1" || codec == "avc3" || codec == "mp4v") && track.width > 0 && track.height > 0 &&
                  PlainEdits(trak);
    return track;
}

} // namespace

std::optional<VideoClipInfo> ReadMp4Header(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The top-level boxes, by their headers only, up to the movie box.
    uint64_t at = 0;
    std::vector<uint8_t> moov;
    for (int boxes = 0; boxes < 64 && moov.empty(); ++boxes)
    {
        uint8_t head[16];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head), 8))
            return std::nullopt;
        uint64_t size = Be32(head);
        uint64_t header = 8;
        if (size == 1)
        {
            if (!in.read(reinterpret_cast<char*>(head + 8), 8))
                return std::nullopt;
            size = Be64(head + 8);
            header = 16;
        }
        if (size < header)
            return std::nullopt; // a box running to the end of the file (0) or malformed
        if (std::string_view(reinterpret_cast<const char*>(head + 4), 4) == "moov")
        {
            if (size - header > MaxMovieBox)
                return std::nullopt;
            moov.resize(static_cast<size_t>(size - header));
            if (!in.read(reinterpret_cast<char*>(moov.data()), static_cast<std::streamsize>(moov.size())))
                return std::nullopt;
        }
        at += size;
    }
    if (moov.empty())
        return std::nullopt;

    Boxes boxes(moov.data(), moov.size());
    Box box;
    while (boxes.Next(box))
    {
        if (box.type != "trak")
            continue;
        const std::optional<Track> track = ReadTrack(box);
        if (!track)
            return std::nullopt;
        if (!track->video)
            continue;
        if (!track->plain)
            return std::nullopt;
        return VideoClipInfo{static_cast<float>(track->length), track->width, track->height};
    }
    return std::nullopt;
}

} // namespace engine::video
