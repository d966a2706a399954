/*
 * Keeps the application's switches, paths and link history in one AppState per engine and forwards
 * screen requests to the current engine's renderer. Setters such as those for the opener, safe
 * area and system name write into that state, and the matching getters read it back. Size queries
 * fall back to 1280 by 720 when there is no current engine, while resolution and keep-awake
 * requests then do nothing.
 */
#include "engine/Application.h"

#include <sys/utsname.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"

namespace engine
{

namespace
{
struct AppState
{
    bool quit = false;
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
    // Used until SetPersistentDataPath replaces it; nothing here creates the folder.
    std::filesystem::path dataPath = std::filesystem::temp_directory_path() / "game-client";
    float fps = 60.0f;
    std::string operatingSystem;
    // Empty means the whole screen counts as safe.
    std::optional<Rect> safeArea;
};

// Per engine: a fresh engine has not been asked to quit and opened no links.
AppState& State() { return Engine::CurrentLocal<AppState>(); }
} // namespace

// Only raises a flag; the main loop has to poll it, and it stays raised until ResetQuit.
void Application::Quit() { State().quit = true; }
bool Application::IsQuitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }

void Application::OpenURL(const std::string& url)
{
    // A headless run has no opener: the line is all it does.
    Log::Info("Application.OpenURL: opening a page in the platform browser: " + url);
    // Recorded before the opener runs, so the link is in the list even if the opener throws.
    State().opened.push_back(url);
    if (State().opener)
        State().opener(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }
// A reference to the live list: later OpenURL calls and ResetOpenedUrls change what the caller
// sees.
const std::vector<std::string>& Application::OpenedUrls() { return State().opened; }
void Application::ResetOpenedUrls() { State().opened.clear(); }

int Application::ScreenWidth()
{
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->Renderer().ScreenSize().x) : 1280;
}

int Application::ScreenHeight()
{
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->Renderer().ScreenSize().y) : 720;
}

int Application::NativeScreenWidth()
{
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->Renderer().NativeScreenSize().x) : 1280;
}

int Application::NativeScreenHeight()
{
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->Renderer().NativeScreenSize().y) : 720;
}

void Application::SetResolution(int width, int height, bool fullScreen)
{
    // A zero or negative side drops the whole request and the present size stays.
    if (width <= 0 || height <= 0)
        return;
    if (Engine* e = Engine::Current())
        e->Renderer().SetRenderSize(width, height, fullScreen);
}

void Application::SetNeverSleep(bool neverSleep)
{
    if (Engine* e = Engine::Current())
        e->Renderer().SetKeepAwake(neverSleep);
}
Rect Application::SafeArea()
{
    // A set area is returned as it is, without being clipped to the screen.
    if (State().safeArea)
        return *State().safeArea;
    return {0.0f, 0.0f, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

void Application::SetSafeArea(std::optional<Rect> area) { State().safeArea = area; }

float Application::TargetFrameRate() { return State().fps; }
void Application::SetTargetFrameRate(float fps) { State().fps = fps; }

const std::filesystem::path& Application::PersistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }

void Application::SetOperatingSystem(std::string description) { State().operatingSystem = std::move(description); }

std::string Application::OperatingSystem()
{
    // Empty text counts as not set, which is how SetOperatingSystem restores the default.
    if (!State().operatingSystem.empty())
        return State().operatingSystem;
    utsname name{};
    if (::uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

bool Application::IsDevelopmentBuild()
{
#ifdef GC_DEV_TOOLS
    return true;
#else
    return false;
#endif
}

} // namespace engine
