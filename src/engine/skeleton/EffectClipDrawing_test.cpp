// Effect stand-ins play their generated clips: a sprite without a picture shows the clip
// named like its object, frame by frame from when it was enabled, over its box scaled by the
// clip; without a clip it stays a labelled box.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/UiTestSupport.h"

namespace engine
{
namespace
{

class EffectClipTest : public engine::ui::testing::UiTest
{
protected:
    EffectClipTest()
    {
        // One folder per process: the cases of this fixture run side by side under CTest.
        root = std::filesystem::temp_directory_path() / ("gc_effect_clip_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Art/Effects/fx_test");
        std::ofstream(root / "Art/Effects/fx_test/clip.json") << R"({"frames": 4, "fps": 10, "scale": 2})";
        Resources::SetRoot(root);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(3.6f); // 100 pixels a unit
    }
    ~EffectClipTest() override
    {
        Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }

    std::vector<engine::ui::testing::RecordingBackend::Call> Drawn(const char* kind) const
    {
        std::vector<engine::ui::testing::RecordingBackend::Call> out;
        for (const auto& call : recorder->calls)
            if (call.kind == kind)
                out.push_back(call);
        return out;
    }

    std::filesystem::path root;
    Camera* camera = nullptr;
};

TEST_F(EffectClipTest, ASpriteWithoutPicturePlaysTheClipOfItsNameLoopingFromWhenEnabled)
{
    GameObject* fx = GameObject::Create("fx_test");
    auto* sprite = fx->AddComponent<SpriteRenderer>();
    sprite->SetSize({0.5f, 0.5f});
    struct Step
    {
        int frames;        // frames of 1/20 s to run
        const char* shown; // the picture drawn after them
    };
    const Step steps[] = {{1, "Art/Effects/fx_test/0"}, {2, "Art/Effects/fx_test/1"}, {4, "Art/Effects/fx_test/3"},
                          {2, "Art/Effects/fx_test/0"}}; // 0.45 s: past the last of four frames, again
    for (const Step& step : steps)
    {
        RunFrames(step.frames, 0.05f);
        const auto images = Drawn("image");
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].what, step.shown);
        EXPECT_FLOAT_EQ(images[0].rect.width, 100.0f) << "half a unit, doubled by the clip";
    }
    // Enabled again, it starts over.
    fx->SetActive(false);
    fx->SetActive(true);
    RunFrames(1, 0.05f);
    EXPECT_EQ(Drawn("image").at(0).what, "Art/Effects/fx_test/0");
}

TEST_F(EffectClipTest, AnEffectWithoutAClipStaysALabelledBoxAndAParticleRunHoldsItsLastFrame)
{
    GameObject::Create("fx_unknown")->AddComponent<ParticleSystem>()->Play();
    auto* particles = GameObject::Create("fx_test")->AddComponent<ParticleSystem>();
    particles->SetDuration(2.0f);
    particles->SetLoop(false);
    particles->Play();
    RunFrames(30, 0.05f); // 1.5 s: frame 15 of a clip of 4 that does not loop
    const auto images = Drawn("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].what, "Art/Effects/fx_test/3");
    EXPECT_EQ(Drawn("rect").size(), 1u) << "the effect without a clip";
}

} // namespace
} // namespace engine
