#pragma once
// Application-level services: quitting, links, the screen and the data folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine
{

/// Static application hooks. The client's main loop watches IsQuitRequested; links are
/// handed to an opener the platform layer installs (recorded for tests).
class Application
{
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();

    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    /// Links opened so far (cleared by ResetOpenedUrls).
    static const std::vector<std::string>& OpenedUrls();
    static void ResetOpenedUrls();

    /// The screen in pixels (the render backend's; 1280 by 720 headless).
    static int ScreenWidth();
    static int ScreenHeight();
    /// The part of the screen clear of cut-outs and rounded corners, in pixels from the lower
    /// left: the whole screen unless one was set (a desktop window has no cut-outs; tests set
    /// insets). `std::nullopt` goes back to the whole screen.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);
    static float TargetFrameRate();
    static void SetTargetFrameRate(float fps);
    /// The device's own screen size, before any SetResolution.
    static int NativeScreenWidth();
    static int NativeScreenHeight();
    /// Renders at `width` by `height` from the next frame on (see RenderBackend::SetRenderSize).
    static void SetResolution(int width, int height, bool fullScreen);
    /// Keeps the screen from dimming or sleeping (the phone's never-sleep timeout).
    static void SetNeverSleep(bool neverSleep);

    /// The application's data folder: preferences, logs and downloads live here.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    /// The operating system's description: the kernel's name and release by default
    /// ("Linux 6.1.0"; a phone's reads like "Android OS 9 / API-28"). SetOperatingSystem
    /// replaces it for this engine (tests); an empty text restores the default.
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string description);

    /// True in builds with developer tools compiled in.
    static bool IsDevelopmentBuild();
};

} // namespace engine
