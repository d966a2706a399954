/*
 * Plays a skeletal animation as an effect by rewinding track 0 of a skeleton found among the
 * children. Awake looks the skeleton up, PlayImpl records the track entry it rewinds, and IsLoop
 * and GetDuration answer from that entry. Until a play has recorded one, they report no loop and
 * DefaultDuration.
 */
#include "battle/view/fx/Fx_Spine.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

void Fx_Spine::Awake()
{
    _skeletonAnimation = GameObject().GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
}

void Fx_Spine::PlayImpl()
{
    engine::skeleton::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    engine::skeleton::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
    const auto& data = skeleton != nullptr ? skeleton->SkeletonDataAsset() : nullptr;
    if (state == nullptr || data == nullptr || data->Animations().empty())
    {
        engine::Log::Error("Animation not found!! : " + GameObject().Name());
        if (_currentTrack)
            _currentTrack->SetTrackTime(0.0f);
        return;
    }
    // An entry already on track 0 is kept, whatever animation it holds. Only an empty track gets
    // the first animation of the data, with the skeleton's own loop setting.
    if (auto current = state->GetCurrent(0))
        _currentTrack = std::move(current);
    else
        _currentTrack = state->SetAnimation(0, data->Animations().front().name, skeleton->StartingLoop());
    if (_currentTrack)
        _currentTrack->SetTrackTime(0.0f);
}

bool Fx_Spine::IsLoop() const
{
    return _currentTrack && _currentTrack->Loop();
}

float Fx_Spine::GetDuration() const
{
    return _currentTrack ? _currentTrack->AnimationEnd() : DefaultDuration;
}
