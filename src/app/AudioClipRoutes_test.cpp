// The client's clip loader: each kind of sound is looked for in the bundle its kind names.

#include "app/AudioClipRoutes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineFixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/testing/BundleFolder.h"

namespace
{

using T = AudioController::Type_Audio;

class AudioClipRoutesTest : public engine::testing::EngineTest
{
};

TEST_F(AudioClipRoutesTest, EachKindIsLoadedFromTheBundleItsKindNames)
{
    boot_testing::BundleFolder bundles{"audio_clip_routes"};
    bundles.Write("audio", {{"ui_click.wav", "RIFF"}, {"hit_basic.wav", "RIFF"}});
    bundles.Write("aster", {{"voice_aster_login.wav", "RIFF"}, {"aster_hit_skill_1.wav", "RIFF"}});
    AssetBundleManager::Instance().Init({});
    struct Case
    {
        T type;
        const char* name;
        bool found;
    } cases[] = {
        // Skill sounds: the heroine's bundle, the shared hits from "audio".
        {T::Skill, "aster_hit_skill_1", true},
        {T::Skill, "hit_basic", true},
        // The three voice kinds: the heroine's bundle, never "audio".
        {T::Voice, "voice_aster_login", true},
        {T::Voice_One, "voice_aster_login", true},
        {T::Voice_LastOne, "voice_aster_login", true},
        {T::Voice, "ui_click", false},
        // Effects, conditions and gacha sounds: "audio" only.
        {T::FX, "ui_click", true},
        {T::Condition, "ui_click", true},
        {T::Gacha, "ui_click", true},
        {T::FX, "voice_aster_login", false},
        // Music and logo voices are built in, not downloaded.
        {T::BGM, "ui_click", false},
        {T::Voice_Logo, "voice_aster_login", false},
    };
    for (const Case& c : cases)
    {
        const AudioController::Clip clip = LoadAudioClip(c.type, c.name);
        EXPECT_EQ(clip != nullptr, c.found) << EnumToString(c.type) << " " << c.name;
        if (clip)
            EXPECT_EQ(clip->Name(), c.name);
    }
    // Every kind has exactly one route.
    for (size_t i = 0; i < AudioClipRoutes().size(); ++i)
        EXPECT_EQ(static_cast<size_t>(AudioClipRoutes()[i].type), i);
}

} // namespace
