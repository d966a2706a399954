/*
 * Runs one summon animation, from the drawn character ids to a single completion callback.
 * PlayProduction maps the ids to line grades, combines one shuffled line skin per grade and queues
 * an opening and an ending on track 0. Their completions reach OnEndProduction, which switches
 * effects after the opening and closes down after the ending; the skip button takes a shorter way
 * to the same reset and callback. _maxGrade links the steps, as it selects animations, effects and
 * sounds. SetChildrenInfo has to run first to supply the skeleton and the skip control.
 */
#include "shop/Gacha.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "engine/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Button.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{


// The line variant of a grade: 3 above SR, 2 for SR, 1 below.
int32_t LineGrade(int32_t grade)
{
    return grade > 3 ? 3 : grade == 3 ? 2 : 1;
}

} // namespace

void Gacha::AwakeImpl() {}

void Gacha::AddMessageListener() {}

std::vector<int32_t> Gacha::ShuffledLines()
{
    std::vector<int32_t> lines;
    for (int32_t i = 1; i <= LineCount; ++i)
        lines.push_back(i);
    engine::Random& random = engine::Random::Presentation();
    for (int32_t n = LineCount; n > 1; --n)
    {
        // k is drawn from the unsettled front part, positions 0 to n - 1. With n = 10 and k = 3
        // the fourth number moves to the last place, and later rounds leave it there.
        const int32_t k = random.Range(0, n);
        std::swap(lines[static_cast<size_t>(k)], lines[static_cast<size_t>(n - 1)]);
    }
    return lines;
}

std::string Gacha::LineSkinName(int32_t line, int32_t lineGrade)
{
    return fmt::format("line{}/line{:02}_{}", line, line, lineGrade);
}

void Gacha::SetChildrenInfo(engine::ui::Button* skip, engine::GameObject* skipObj)
{
    _skel_Gacha = GameObject().GetComponentInChildren<engine::skeleton::SkeletonGraphic>(true);
    Button_Skip = skip;
    Skip = skipObj;
    if (skip != nullptr)
    {
        engine::Ref<Gacha> self(this);
        skip->OnClick().AddListener(
            [self]
            {
                if (auto* s = self.Get())
                    s->OnClickSkip();
            });
    }
}

bool Gacha::PlayProduction(const std::vector<int32_t>& listHeros, callbackEndProduction callback)
{
    if (listHeros.empty())
        return false;
    std::vector<int32_t> lineGrades;
    int32_t maxGrade = 0;
    for (const int32_t id : listHeros)
        if (auto row = Table_Manager::Instance().GetData<Table_Character>(id))
        {
            // The cap keeps lineGrades no longer than the shuffled lines, which are indexed by the
            // same i below. The best grade still takes in ids after the tenth.
            if (lineGrades.size() < static_cast<size_t>(LineCount))
                lineGrades.push_back(LineGrade(row->grade));
            maxGrade = std::max(maxGrade, row->grade);
        }
    // No heroine to show: the caller goes on without the animation.
    if (lineGrades.empty())
        return false;
    _maxGrade = maxGrade;
    engine::skeleton::SkeletonGraphic* skel = _skel_Gacha.Get();
    engine::skeleton::AnimationState* state = skel != nullptr ? skel->GetAnimationState() : nullptr;
    if (state != nullptr)
    {
        // A listener from the previous production may still be registered. Without its removal one
        // completion would be handled twice; -1 marks that none is held.
        state->ClearTracks();
        if (_listener >= 0)
            state->RemoveListener(_listener);
        _listener = -1;
    }
    GameObject().SetActive(true);
    kit::Show(Skip, true);

    const std::vector<int32_t> lines = ShuffledLines();
    _mixSkinNames.clear();
    engine::skeleton::Skin mix("mixSkin");
    for (size_t i = 0; i < lineGrades.size(); ++i)
    {
        _mixSkinNames.push_back(LineSkinName(lines[i], lineGrades[i]));
        if (skel != nullptr && skel->SkeletonDataAsset())
            if (const auto* skin = skel->SkeletonDataAsset()->FindSkin(_mixSkinNames.back()))
                mix.AddSkin(*skin);
    }
    if (skel != nullptr && skel->GetSkeleton() != nullptr)
        skel->GetSkeleton()->SetSkin(mix);

    const bool best = _maxGrade > 3;
    PlayFx(best ? "ui_gacha_norne_2" : "ui_gacha_norne_1");
    kit::Show(Effect_Start, true);
    // Counts the ids passed in, not the rows found: two ids of which one has no row still get the
    // "ten" sound.
    _isMulty = listHeros.size() > 1;
    _callback = std::move(callback);
    if (state != nullptr)
    {
        // The ending is queued behind the opening on the same track, so the listener hears two
        // completions in that order. A best grade of 3 plays "start", then "end_grade_2".
        state->SetAnimation(0, best ? "start_cat" : "start", false);
        state->AddAnimation(0,
                            best             ? "end_grade_3"
                            : _maxGrade == 3 ? "end_grade_2"
                                             : "end_grade_1",
                            false, 0.0f);
        engine::Ref<Gacha> self(this);
        _listener = state->AddCompleteListener(
            [self](const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
            {
                if (auto* s = self.Get())
                    s->OnEndProduction(entry);
            });
    }
    return true;
}

void Gacha::PlayFx(const char* sound)
{
    SendMessage(MessageID::Call_Audio_PlayGacha, std::string(sound));
}

void Gacha::OnEndProduction(const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
{
    // Both opening names contain "start" and no "end_grade_" name does. A null entry is treated as
    // the ending.
    if (entry && entry->AnimationName().find("start") != std::string::npos)
    {
        kit::Show(Effect_Start, false);
        const int32_t tier = _maxGrade > 3 ? 3 : _maxGrade == 3 ? 2 : 1;
        kit::Show(tier == 3 ? Effect_End_3 : tier == 2 ? Effect_End_2 : Effect_End_1, true);
        PlayFx(fmt::format("ui_gacha_light_{}_{}", _isMulty ? "ten" : "once", tier).c_str());
        return;
    }
    kit::Show(Skip, false);
    kit::Show(Effect_Start, false);
    kit::Show(Effect_End_1, false);
    kit::Show(Effect_End_2, false);
    kit::Show(Effect_End_3, false);
    _isMulty = false;
    ResetAnimation();
    Finish();
    GameObject().SetActive(false);
}

void Gacha::OnClickSkip()
{
    kit::Show(Skip, false);
    ResetAnimation();
    Finish();
    GameObject().SetActive(false);
}

void Gacha::ResetAnimation()
{
    engine::skeleton::SkeletonGraphic* skel = _skel_Gacha.Get();
    if (skel == nullptr)
        return;
    skel->SetStartingAnimation(_maxGrade > 3 ? "start_cat" : "start", false);
    if (auto* state = skel->GetAnimationState())
        state->ClearTrack(0);
    if (auto* skeleton = skel->GetSkeleton())
        skeleton->SetSlotsToSetupPose();
}

void Gacha::Finish()
{
    _interval = 0.0f;
    // Forgotten before the call, so a later ending or a second skip cannot call it again.
    callbackEndProduction callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so the explicit null is what makes a
    // repeated Finish find nothing to call.
    _callback = nullptr;
    if (callback)
        callback();
}
