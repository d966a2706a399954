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
    engine::testing::LogRecorder lines;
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
        // A clip of the shared bundle is found whatever downloaded kind asks for it, and
        // its route's miss is not reported.
        {T::Voice, "ui_click", true},
        {T::Skill, "ui_click", true},
        {T::Voice_One, "hit_basic", true},
        {T::Skill, "aster_skill_9", false},
        // Effects, conditions and gacha sounds: "audio" only.
        {T::FX, "ui_click", true},
        {T::Condition, "ui_click", true},
        {T::Gacha, "ui_click", true},
        {T::FX, "voice_aster_login", false},
        // Music and logo voices are built in, not downloaded.
        {T::BGM, "ui_click", false},
        {T::BGM_Local, "hit_basic", false},
        {T::Voice_Logo, "voice_aster_login", false},
    };
    for (const Case& c : cases)
    {
        const AudioController::Clip clip = LoadAudioClip(c.type, c.name);
        EXPECT_EQ(clip != nullptr, c.found) << EnumToString(c.type) << " " << c.name;
        if (clip)
            EXPECT_EQ(clip->Name(), c.name);
    }
#if GC_DEV_TOOLS
    // Only the clips no lookup has are reported: one line for the character miss.
    EXPECT_EQ(lines.Count("[ResourceNotFound] Characters/aster/aster_skill_9"), 1u);
    EXPECT_EQ(lines.Count("[ResourceNotFound] Characters/ui/ui_click"), 0u);
    EXPECT_EQ(lines.Count("[ResourceNotFound] Characters/hit/hit_basic"), 0u);
#endif
    // Every kind has exactly one route.
    for (size_t i = 0; i < AudioClipRoutes().size(); ++i)
        EXPECT_EQ(static_cast<size_t>(AudioClipRoutes()[i].type), i);
}

} // namespace
