#pragma once
// Test support for screenshot tests: any engine fixture drawn with the SDL2 backend into a
// hidden window, its last frame compared with a stored PNG. Only the SDL-linked screenshot
// programs include this (they define GC_SOURCE_DIR, the source tree the stored pictures are in).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "engine/ImageStore.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/ScreenLint.h"

namespace engine::testing
{

/// `Fixture` (an EngineTest or one derived from it) rendering with the SDL2 backend. A
/// derived fixture opens the screen in its SetUp, then draws frames with RunFrames and ends
/// the test with ExpectStoredPicture.
template <class Fixture>
class ScreenshotFixture : public Fixture
{
protected:
    // Per-channel difference that still counts as the same pixel (anti-aliasing of glyphs may
    // move a little between library builds), and the share of pixels allowed to differ more.
    static constexpr int ChannelTolerance = 24;
    static constexpr double AllowedDifferentFraction = 0.005;

    /// Gives the engine an SDL2 backend of `width` by `height` pixels drawing into a hidden
    /// window: the backend's offscreen mode picks SDL's dummy video driver and the software
    /// renderer (unless SDL_VIDEODRIVER names another driver), so that no display is needed
    /// and frames are the same on every machine. A failure is fatal, so the test body does
    /// not run.
    void OpenScreen(int width, int height)
    {
        auto backend = SdlBackend::Create({"screenshot", width, height, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        this->engine->SetRenderBackend(std::move(backend));
        PutScreenFrames();
    }

    /// Keeps the built-in folder's nine-slice frames of the screens (its "Sprites/ui_frame_*"
    /// pictures) in the image store, so that panels and buttons are drawn in their frames as
    /// in the game even where a test opens no resource folder.
    static void PutScreenFrames()
    {
        const std::filesystem::path folder = std::filesystem::path(GC_RESOURCE_DIR) / "Sprites";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        {
            const std::filesystem::path& file = entry.path();
            if (!file.filename().string().starts_with("ui_frame_") || file.extension() != ".png")
                continue;
            std::ifstream in(file, std::ios::binary);
            auto png = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
            ImageStore::Put("Sprites/" + file.stem().string(), std::move(png));
        }
    }

    /// Saves the last frame into the temporary folder as gc_`name`_PID_actual.png (the process
    /// id keeps runs of the same test side by side apart) and returns where; an empty path (and
    /// a failure) when it could not be saved.
    std::filesystem::path SaveFrame(const std::string& name)
    {
        const std::filesystem::path actual = std::filesystem::temp_directory_path() /
                                             ("gc_" + name + "_" + std::to_string(::getpid()) + "_actual.png");
        if (sdl == nullptr || !sdl->SaveScreenshot(actual))
        {
            ADD_FAILURE() << "the last frame could not be saved to " << actual;
            return {};
        }
        return actual;
    }

    /// Saves the last frame and compares it with the stored picture `stored` (a path in the
    /// source tree); a missing picture is written from the frame and the test skipped. The
    /// screen drawn is checked as the play-throughs check theirs (ExpectScreenPasses).
    void ExpectStoredPicture(const std::string& name, const std::filesystem::path& stored)
    {
        const std::filesystem::path actual = SaveFrame(name);
        ASSERT_FALSE(actual.empty());
        // The saved frame stays only where the test failed, to be looked at.
        struct RemoveUnlessFailed
        {
            std::filesystem::path path;
            ~RemoveUnlessFailed()
            {
                std::error_code ignored;
                if (!::testing::Test::HasFailure())
                    std::filesystem::remove(path, ignored);
            }
        } cleanup{actual};
        ExpectScreenPasses(name);
        GC_EXPECT_STORED_PICTURE(actual, std::filesystem::path(GC_SOURCE_DIR) / stored, ChannelTolerance,
                                 AllowedDifferentFraction);
    }

    /// The screen lint over what the canvases show, against the play-throughs' allow-list:
    /// each finding it does not keep is a failure naming what and where (as in the
    /// play-throughs, GC_UI_LINT=report only prints them, GC_UI_LINT=off skips the check).
    void ExpectScreenPasses(const std::string& name)
    {
        std::string error;
        const auto allow = ui::LintAllowList::Load(
            (std::filesystem::path(GC_SOURCE_DIR) / "scripts" / "ui" / "lint-allow.txt").string(), error);
        ASSERT_TRUE(allow) << error;
        const char* mode = std::getenv("GC_UI_LINT");
        if (mode != nullptr && std::string(mode) == "off")
            return;
        const bool fails = mode == nullptr || std::string(mode) != "report";
        // The allow-list's lines this picture used, in the play-throughs' report form, so the
        // summary of a whole run can name the lines nothing uses any more.
        std::string report = "picture " + name + "\n";
        for (const ui::LintFinding& finding : ui::ScreenLint::Check(lintOptions).findings)
            if (const std::optional<size_t> line = allow->Match(finding))
                report += "kept " + allow->Line(*line) + "\n";
            else if (fails)
                ADD_FAILURE() << name << ": " << finding.Describe();
            else
                std::printf("ui-lint: %s: %s\n", name.c_str(), finding.Describe().c_str());
        const std::filesystem::path folder = std::filesystem::path(build_paths::BuildDir()) / "ui-lint" / "pictures";
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        std::ofstream(folder / (name + ".txt"), std::ios::binary | std::ios::trunc) << report;
    }

    SdlBackend* sdl = nullptr;
    /// What the screen checks know of the game (a derived fixture may say more).
    ui::LintOptions lintOptions;
};

} // namespace engine::testing
