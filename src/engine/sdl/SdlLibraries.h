#pragma once
// SDL2 and its image, font and mixer libraries, loaded by the runs that open a window, render
// offscreen or play sound rather than at the program's start: with them and what they pull in
// (display servers, sound servers, codecs, a synthesiser) a headless run would map some eighty
// shared libraries before its first frame.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace engine::sdl
{

/// One of the libraries; each is loaded on its own, with SDL2 itself first.
enum class SdlLibrary : uint8_t
{
    Sdl,
    Image,
    Ttf,
    Mixer,
};

/// The SDL functions the client calls, each found in the library of the major version the
/// client was built against. Until its library is loaded, a function is null.
struct SdlLibraries
{
#define GC_SDL_FUNCTION(library, name) decltype(&::name) name = nullptr;
#include "engine/sdl/SdlFunctions.inc"
#undef GC_SDL_FUNCTION

    /// Loads `library` (and SDL2 with it) and finds its functions, once; false when the library
    /// or one of its functions is missing, with `error` saying which (the same answer on every
    /// call).
    static bool Load(SdlLibrary library, std::string& error);
    /// Whether `library` was loaded with all its functions.
    static bool Loaded(SdlLibrary library);

    static inline constinit SdlLibraries* s_functions = nullptr; // set by the first Load
};

/// The table SdlCalls.h calls through. Only a library that Load found may be called.
inline const SdlLibraries& Functions() { return *SdlLibraries::s_functions; }

} // namespace engine::sdl
