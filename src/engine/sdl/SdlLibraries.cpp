#include "engine/sdl/SdlLibraries.h"

#include <dlfcn.h>

#include <array>
#include <string>

namespace engine::sdl
{
namespace
{

constexpr size_t LibraryCount = 4;

// The run-time names of the libraries: SDL2's ABI keeps these names for every 2.x release.
constexpr std::array<const char*, LibraryCount> LibraryNames{
    "libSDL2-2.0.so.0",
    "libSDL2_image-2.0.so.0",
    "libSDL2_ttf-2.0.so.0",
    "libSDL2_mixer-2.0.so.0",
};

struct State
{
    SdlLibraries functions;
    std::array<bool, LibraryCount> tried{};
    std::array<std::string, LibraryCount> errors; // empty when loaded with every function
};

State& Libraries()
{
    static State state;
    return state;
}

// Opens one library (it stays loaded for the rest of the run) and finds its functions.
std::string Open(SdlLibrary library, SdlLibraries& functions)
{
    const char* const name = LibraryNames[static_cast<size_t>(library)];
    void* const handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        const char* why = ::dlerror();
        return std::string("Cannot load ") + name + (why != nullptr ? std::string(": ") + why : std::string());
    }
    std::string error;
#define GC_SDL_FUNCTION(lib, fn)                                                                                      \
    if (SdlLibrary::lib == library)                                                                                    \
    {                                                                                                                  \
        functions.fn = reinterpret_cast<decltype(&::fn)>(::dlsym(handle, #fn));                                     \
        if (functions.fn == nullptr && error.empty())                                                                  \
            error = std::string("Cannot find " #fn " in ") + name;                                                    \
    }
#include "engine/sdl/SdlFunctions.inc"
#undef GC_SDL_FUNCTION
    return error;
}

} // namespace

bool SdlLibraries::Load(SdlLibrary library, std::string& error)
{
    State& state = Libraries();
    s_functions = &state.functions;
    // The image, font and mixer libraries call into SDL2: it comes first, and without it none
    // of them is tried.
    if (library != SdlLibrary::Sdl && !Load(SdlLibrary::Sdl, error))
        return false;
    const auto index = static_cast<size_t>(library);
    if (!state.tried[index])
    {
        state.tried[index] = true;
        state.errors[index] = Open(library, state.functions);
    }
    if (!state.errors[index].empty())
    {
        error = state.errors[index];
        return false;
    }
    return true;
}

bool SdlLibraries::Loaded(SdlLibrary library)
{
    const State& state = Libraries();
    const auto index = static_cast<size_t>(library);
    return state.tried[index] && state.errors[index].empty();
}

} // namespace engine::sdl
