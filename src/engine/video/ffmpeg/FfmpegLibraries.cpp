/*
 * Opens FFmpeg's four libraries at run time and looks up the needed functions by name. Load does
 * this once and keeps the table or the first error for the rest of the run, so a failure is not
 * tried again. Get checks that error, while Loaded returns the table unchecked: call Get first and
 * go on only if it succeeded.
 */
#include "engine/video/ffmpeg/FfmpegLibraries.h"

#include <dlfcn.h>

#include <array>
#include <string>

namespace engine::video
{
namespace
{

struct Libraries
{
    FfmpegLibraries functions;
    std::string error; // empty when every library and function was found
};

// One library by its name and the major version the client was built against; it stays
// loaded for the rest of the run.
void* OpenLibrary(const char* base, int major, std::string& error)
{
    // Base "libavutil" and major 58 give "libavutil.so.58".
    const std::string name = std::string(base) + ".so." + std::to_string(major);
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    // An earlier error is kept, so the message names the first library that failed.
    if (handle == nullptr && error.empty())
    {
        const char* why = ::dlerror();
        error = "Cannot load " + name + (why != nullptr ? std::string(": ") + why : std::string());
    }
    return handle;
}

const Libraries& Load()
{
    // The language runs this initializer once, even when several threads arrive together; the
    // others wait for it.
    static const Libraries loaded = []
    {
        Libraries l;
        const std::array<void*, 4> handles{
            OpenLibrary("libavutil", LIBAVUTIL_VERSION_MAJOR, l.error),
            OpenLibrary("libavcodec", LIBAVCODEC_VERSION_MAJOR, l.error),
            OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR, l.error),
            OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR, l.error),
        };
        if (!l.error.empty())
            return l;
        auto find = [&handles](const char* name) -> void*
        {
            for (void* h : handles)
                if (void* symbol = ::dlsym(h, name))
                    return symbol;
            return nullptr;
        };
// The header expands the same list into the table's fields, so a name added there gets both its
// field and its lookup. decltype takes only the function's type and creates no link-time
// dependency on it.
#define GC_FFMPEG_FUNCTION(name)                                                                                      \
    l.functions.name = reinterpret_cast<decltype(&::name)>(find(#name));                                           \
    if (l.functions.name == nullptr && l.error.empty())                                                                \
        l.error = "Cannot find " #name " in FFmpeg's libraries";
#include "engine/video/ffmpeg/FfmpegFunctions.inc"
#undef GC_FFMPEG_FUNCTION
        return l;
    }();
    return loaded;
}

} // namespace

const FfmpegLibraries* FfmpegLibraries::Get(std::string& error)
{
    const Libraries& l = Load();
    if (!l.error.empty())
    {
        error = l.error;
        return nullptr;
    }
    return &l.functions;
}

const FfmpegLibraries& FfmpegLibraries::Loaded() { return Load().functions; }

} // namespace engine::video
