// Skeleton data as a downloaded bundle could hold it: parsed, then every animation played
// on an animation state with steps long and short, looped and not, with every callback
// listened to, the figure posed by the timelines after each step, and a figure's lookups
// by every name.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine::skeleton;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    auto skeleton = SkeletonData::Parse("fuzz_SkeletonData", fuzz::Text(data, size));
    if (!skeleton)
        return 0;
    for (const auto& bone : skeleton->Bones())
        if (skeleton->FindBoneIndex(bone.name) < 0)
            fuzz::Fail();
    Skeleton figure(skeleton);
    for (const auto& skin : skeleton->Skins())
        figure.SetSkin(skin.Name());

    AnimationState state(skeleton);
    size_t callbacks = 0;
    state.AddEventListener([&](const auto&, const EventData&) { ++callbacks; });
    state.AddCompleteListener([&](const auto&) { ++callbacks; });
    // Frame steps, a long pause, and one huge step (cycles per update are bounded).
    const float steps[] = {1.0f / 60.0f, 0.5f, 7.0f, 1.0e6f};
    int played = 0;
    for (const auto& animation : skeleton->Animations())
    {
        if (++played > 16)
            break;
        for (bool loop : {false, true})
        {
            auto entry = state.SetAnimation(played % 3, animation.name, loop);
            if (!entry)
                fuzz::Fail();
            state.AddAnimation(played % 3, skeleton->Animations().front().name, !loop, 0.1f);
            for (float step : steps)
            {
                state.Update(step);
                state.Apply(figure);
            }
            entry->SetTrackTime(1.0e20f);
            state.Update(0.25f);
            state.Apply(figure);
            if (!(entry->AnimationTime() >= 0.0f))
                fuzz::Fail();
        }
    }
    state.ClearTracks();
    return callbacks > 0 ? 0 : 0;
}
