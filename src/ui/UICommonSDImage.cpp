/*
 * Builds, swaps and animates the figure, always handling its parts back to front. A load first
 * removes the old figure, creates up to three transparent parts under `Window`, then starts
 * "Stand", fades the parts in and reapplies the stored tint. The main body decides whether a
 * figure counts as empty and which animation counts as current; the sub parts follow along when
 * they can. The tint outlives a removal, while the animation name and resource name are cleared
 * with the figure.
 */
#include "ui/UICommonSDImage.h"

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"

using engine::skeleton::SkeletonGraphic;

// Ordered as drawn, from the back sub part through the main body to the front one. An entry is
// null when that part was not loaded, so callers test each one.
std::array<SkeletonGraphic*, 3> UICommonSDImage::Parts() const
{
    return {_skeletonSubAnimation1.Get(), _skeletonAnimation.Get(), _skeletonSubAnimation2.Get()};
}

engine::Transform* UICommonSDImage::SkeletonTransform() const
{
    SkeletonGraphic* main = _skeletonAnimation.Get();
    return main ? &main->Transform() : nullptr;
}

// The new part has alpha 0 and stays invisible until `ShowSD` fades it in.
SkeletonGraphic* UICommonSDImage::CreatePart(const std::string& name, bool sub, const std::string& skinName)
{
    auto data = ResourceLoad::GetCharacterSkeletion(name, sub);
    if (!data || !Window)
        return nullptr; // the loader reported it; the part is skipped
    engine::GameObject* object = engine::GameObject::Create(name, Window.Get());
    engine::ui::RectTransform::Of(*object);
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    graphic->Initialize(data);
    graphic->SetRaycastTarget(false);
    graphic->SetSkin(skinName);
    graphic->SetAlpha(0.0f);
    return graphic;
}

void UICommonSDImage::SetSDCharacter(int /*index*/, const std::string& resourceName,
                                     const std::string& subResourceName1, const std::string& subResourceName2,
                                     int skin)
{
    // Only the main name and the skin are compared; different sub part names alone do not cause a
    // reload. `RemoveSDCharacter` clears the stored name, so calling it first forces one.
    if (resourceName == _loadedCharacterResourceName && skin == _loadedCharacterSkinNum)
        return;
    RemoveSDCharacter();
    if (Window)
        Window->SetActive(false);
    // Skin numbers below 1 mean the default: 0 gives "skin01", while 3 asks the loader for its
    // key.
    const std::string skinName = skin < 1 ? std::string(DefaultSkinName) : ResourceLoad::GetSkinImageKey(skin);

    if (!subResourceName1.empty())
        if (SkeletonGraphic* part = CreatePart(subResourceName1, true, skinName))
        {
            // Sibling order is drawing order: this part goes first, then the main body and the
            // front part each go last in turn, which leaves the body between them.
            part->GameObject().SetAsFirstSibling();
            _skeletonSubAnimation1 = part;
        }
    _loadedCharacterResourceName = resourceName;
    _loadedCharacterSkinNum = skin;
    if (SkeletonGraphic* part = CreatePart(resourceName, false, skinName))
    {
        part->GameObject().SetAsLastSibling();
        _skeletonAnimation = part;
    }
    if (!subResourceName2.empty())
        if (SkeletonGraphic* part = CreatePart(subResourceName2, true, skinName))
        {
            part->GameObject().SetAsLastSibling();
            _skeletonSubAnimation2 = part;
        }

    // Works on a reload because the removal above emptied `_currentAnimation`; otherwise a figure
    // already in "Stand" would count as unchanged and the new parts would get no animation.
    SetAnimation("Stand", true);
    ShowSD();
    // New skeletons know nothing of an earlier tint, so a figure greyed before the swap is greyed
    // again here.
    SetColor(_currentColor);
    if (Window)
        Window->SetActive(true);
}

void UICommonSDImage::SetAnimation(const std::string& animationName, bool loop)
{
    if (animationName == _currentAnimation)
        return;
    auto play = [&](SkeletonGraphic* part)
    {
        // A part without this animation is left as it is and keeps playing what it had.
        if (part == nullptr || !part->SkeletonDataAsset() ||
            part->SkeletonDataAsset()->FindAnimation(animationName) == nullptr)
            return false;
        if (engine::skeleton::AnimationState* state = part->GetAnimationState())
        {
            state->ClearTracks();
            state->SetAnimation(0, animationName, loop);
        }
        return true;
    };
    // Only the main body's success is recorded. If it lacks the animation, the old name stays and
    // the same request is tried again next time.
    if (play(_skeletonAnimation.Get()))
        _currentAnimation = animationName;
    play(_skeletonSubAnimation1.Get());
    play(_skeletonSubAnimation2.Get());
}

void UICommonSDImage::RemoveSDCharacter()
{
    for (auto* ref : {&_skeletonSubAnimation1, &_skeletonSubAnimation2, &_skeletonAnimation})
    {
        if (SkeletonGraphic* part = ref->Get())
            engine::GameObject::Destroy(&part->GameObject());
        ref->Reset();
    }
    if (Window)
        Window->SetActive(false);
    _currentAnimation.clear();
    _loadedCharacterResourceName.clear();
}

void UICommonSDImage::SetColor(engine::Color color)
{
    // The tint is the skeleton's own colour; the graphic's alpha stays the fade's.
    for (SkeletonGraphic* part : Parts())
        if (part != nullptr)
            if (engine::skeleton::Skeleton* skeleton = part->GetSkeleton())
                skeleton->SetColor(color);
    _currentColor = color;
}

// The direction is not stored: it reaches only the parts loaded at the time of the call, so set it
// after `SetSDCharacter`.
void UICommonSDImage::SetFlip(bool flip)
{
    for (SkeletonGraphic* part : Parts())
        if (part != nullptr)
            part->Transform().SetLocalScale({flip ? -1.0f : 1.0f, 1.0f, 1.0f});
}

engine::skeleton::Bone* UICommonSDImage::GetBone(const std::string& boneName) const
{
    SkeletonGraphic* main = _skeletonAnimation.Get();
    return main ? main->FindBone(boneName) : nullptr;
}

void UICommonSDImage::ShowSD()
{
    for (SkeletonGraphic* part : Parts())
        if (part != nullptr)
            part->Fade(1.0f, FadeInDuration).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
}

void UICommonSDImage::Update()
{
    UIBase::Update();
    // The manual advance is for an exact time scale of 0; a slowed game, say at 0.5, gets none
    // from here.
    if (engine::Time::TimeScale() != 0.0f)
        return;
    const float delta = engine::Time::UnscaledDeltaTime();
    for (SkeletonGraphic* part : Parts())
        if (part != nullptr)
            part->Update(delta);
}
