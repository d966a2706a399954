/*
 * Shows one large illustration, as an animated skeleton or as a still body with a face. Both
 * setters start with `Prepare`, which clears the old illustration, and end in `PlaceSpine` or
 * `PlaceStill`; the asynchronous one does the second half in a load callback. The references set
 * there decide what the later calls act on: alpha, fades and colour go to the graphics then shown,
 * and `StandOnStage` prefers the skeleton to the still. `AwayFrom` needs a skeleton placed with
 * followers, and otherwise does nothing.
 */
#include "ui/UICommonIllustImage.h"

#include <algorithm>

#include "resources/ResourceLoad.h"
#include "resources/ResourceLoadAsync.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/UISprite.h"

using engine::skeleton::SkeletonGraphic;

namespace
{

// The scale that fits a drawing of the given size into the stage, whole.
float StageFitScale(engine::Vector2 stage, float width, float height)
{
    // A drawing without an area keeps its own scale, which also avoids dividing by zero.
    if (width <= 0.0f || height <= 0.0f)
        return 1.0f;
    // The smaller ratio wins so that neither side overflows. A 300 by 600 drawing on a 400 by 700
    // stage gets min(1.33, 1.17), about 1.17, and becomes 350 by 700.
    return std::min(stage.x / width, stage.y / height);
}

} // namespace

void UICommonIllustImage::Prepare(const std::string& key, bool isFlip)
{
    // Everything old goes before anything new is looked up, so a load that fails leaves the place
    // empty instead of showing the previous character.
    RemoveSpine();
    if (ImageIllustration)
        ImageIllustration->GameObject().SetActive(false);
    if (ImageIllustrationEmotion)
        ImageIllustrationEmotion->GameObject().SetActive(false);
    _curKey = key;
    SetFilp(isFlip);
}

void UICommonIllustImage::PlaceSpine(const engine::GameObject& object, bool addFollwer)
{
    _spineObject = const_cast<engine::GameObject*>(&object);
    _spine = object.GetComponentInChildren<SkeletonGraphic>(true);
    // An object without a skeleton graphic is still kept in `_spineObject`, so `RemoveSpine` can
    // destroy it, but it gets no animation and no followers.
    if (SkeletonGraphic* spine = _spine.Get())
    {
        if (engine::skeleton::AnimationState* state = spine->GetAnimationState())
            state->SetAnimation(0, "Idle", true);
        if (addFollwer)
        {
            // Each follower is a child of the illustration object, so its local position is in the
            // illustration's own units. `AwayFrom` relies on that when it multiplies by the
            // object's scale.
            const auto follower = [&](const char* name, const char* bone)
            {
                engine::GameObject* anchor = engine::GameObject::Create(name, _spineObject.Get());
                engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*anchor);
                anchor->AddComponent<engine::skeleton::BoneFollower>()->Bind(spine, bone);
                return engine::Ref<engine::ui::RectTransform>(&rect);
            };
            _follwer_top = follower("top", "UI_Top");
            _follwer_mid = follower("mid", "UI_Middle");
            _follwer_bottom = follower("bottom", "UI_Bottom");
        }
    }
}

bool UICommonIllustImage::PlaceStill(const std::string& key, const std::shared_ptr<const Sprite>& body)
{
    // Returning false keeps both images hidden, as `Prepare` left them, and tells the asynchronous
    // caller not to run its callback.
    if (!body)
    {
        LogManager::LogError("Resource is Not Exist [Name : " + key + "]");
        return false;
    }
    if (ImageIllustration)
    {
        ImageIllustration->GameObject().SetActive(true);
        ui_sprite::Apply(*ImageIllustration, body);
        ui_sprite::SetNativeSize(*ImageIllustration, *body);
    }
    if (ImageIllustrationEmotion)
    {
        ImageIllustrationEmotion->GameObject().SetActive(true);
        // The empty emotion asks for the base face. A missing face does not count as failure: only
        // the sizing, which needs the sprite, is skipped, and the result is still true.
        auto face = ResourceLoad::GetCharacterEmotionImage(key, "");
        ui_sprite::Apply(*ImageIllustrationEmotion, face);
        if (face)
            ui_sprite::SetNativeSize(*ImageIllustrationEmotion, *face);
    }
    return true;
}

void UICommonIllustImage::SetIllustraion(const std::string& key, int skin, bool isFlip, bool addFollwer,
                                         bool onlyIllust)
{
    Prepare(key, isFlip);
    // The skeleton is tried first. If its asset is missing or cannot be instantiated, control
    // falls through to the still picture, which logs an error if it is missing too.
    if (!onlyIllust)
        if (auto asset = ResourceLoad::GetCharacterSpineIllustImage(key, skin))
            if (engine::GameObject* object = asset->Instantiate(Illustration.Get()))
            {
                PlaceSpine(*object, addFollwer);
                return;
            }
    PlaceStill(key, ResourceLoad::GetCharacterFullIllustImage(key, skin));
}

void UICommonIllustImage::SetIllustraionAsync(const std::string& key, int skin, std::function<void()> loadedAction,
                                              bool isFlip, bool addFollwer, bool onlyIllust)
{
    // The old illustration disappears at once, not when the new one arrives, so the place is empty
    // while loading.
    Prepare(key, isFlip);
    ResourceLoadAsync* loader = ResourceLoadAsync::Instance();
    if (loader == nullptr)
        return;
    // The load can outlive this component. The callbacks hold a reference they can test, and give
    // up if the component is gone.
    auto self = engine::Ref<UICommonIllustImage>(this);
    if (onlyIllust)
        loader->LoadCharacterFullIllustImage(key, skin,
                                             [self, key, loadedAction](const engine::Payload& asset)
                                             {
                                                 if (!self)
                                                     return;
                                                 if (self->PlaceStill(key, asset.As<Sprite>()) && loadedAction)
                                                     loadedAction();
                                             });
    else
        loader->LoadCharacterSpineIllustImage(
            key, skin,
            [self, addFollwer, loadedAction](const engine::Payload& asset)
            {
                if (!self)
                    return;
                auto object = asset.As<ObjectAsset>();
                engine::GameObject* built = object ? object->Instantiate(self->Illustration.Get()) : nullptr;
                // Unlike the synchronous call, this path has no still picture to fall back on:
                // without an object nothing is placed and `loadedAction` does not run.
                if (built == nullptr)
                    return;
                self->PlaceSpine(*built, addFollwer);
                if (loadedAction)
                    loadedAction();
            });
}

void UICommonIllustImage::SetFilp(bool isFlip)
{
    // The flip is set on the parent, so it mirrors skeleton and still alike and survives the scale
    // `StandOnStage` gives the children. It is written as 1 or -1, not negated, so repeating a
    // call changes nothing.
    if (Illustration)
        Illustration->Transform().SetLocalScale(
            {isFlip ? -1.0f : 1.0f, 1.0f, Illustration->Transform().LocalScale().z});
}

void UICommonIllustImage::SetAnimation(const std::string& name, bool isLoop)
{
    SkeletonGraphic* spine = _spine.Get();
    if (spine == nullptr)
        return;
    engine::skeleton::AnimationState* state = spine->GetAnimationState();
    // A null result means the skeleton could not start that animation. This is logged with the
    // current key and not passed on to the caller.
    if (state == nullptr || state->SetAnimation(0, name, isLoop) == nullptr)
        LogManager::LogError("UICommonIllustImage: no animation \"" + name + "\" on " + _curKey);
}

template <class F>
void UICommonIllustImage::ForEachGraphic(F&& f)
{
    // Visits the skeleton if there is one, then those stills that are active in the hierarchy.
    // Stills under an inactive parent are skipped, so a colour or alpha set then does not reach
    // them.
    if (SkeletonGraphic* spine = _spine.Get())
        f(*spine);
    for (const auto* image : {&ImageIllustration, &ImageIllustrationEmotion})
        if (engine::ui::Image* still = image->Get(); still != nullptr && still->GameObject().ActiveInHierarchy())
            f(*still);
}

void UICommonIllustImage::SetAlpha(float alpha)
{
    ForEachGraphic(
        [alpha](engine::ui::Graphic& graphic)
        {
            // A fade still running on this graphic would overwrite the new alpha on its next step,
            // so it is stopped first.
            engine::tween::KillTarget(&graphic);
            graphic.SetAlpha(alpha);
        });
}

void UICommonIllustImage::SetAlphaByTween(float alpha, float duration, engine::tween::Ease ease,
                                          std::function<void()> callback)
{
    ForEachGraphic(
        [&](engine::ui::Graphic& graphic)
        {
            engine::tween::KillTarget(&graphic);
            engine::tween::Tween fade = engine::ui::Fade(graphic, alpha, duration);
            fade.SetEase(ease);
            // Attached to each fade separately: a body with its face gives two calls, a skeleton
            // alone one, and nothing shown gives none.
            if (callback)
                fade.OnComplete(callback);
        });
}

void UICommonIllustImage::SetColor(engine::Color color)
{
    ForEachGraphic([color](engine::ui::Graphic& graphic) { graphic.SetColor(color); });
}

void UICommonIllustImage::RemoveSpine()
{
    if (engine::GameObject* object = _spineObject.Get())
        engine::GameObject::Destroy(object);
    // All references are dropped along with the object, so later calls find no skeleton and no
    // followers. Calling this with nothing placed is harmless.
    _spineObject.Reset();
    _spine.Reset();
    _follwer_top.Reset();
    _follwer_mid.Reset();
    _follwer_bottom.Reset();
}

// A full illustration is drawn from its own origin at its feet, in units as large as its
// picture, so left alone it would stand in the middle of the stage and reach far above it; the
// still picture is as large as its pixels. Both stand on the stage's bottom centre, so a scale
// the stage itself is given (the lobby's stored size) grows her from her feet.
void UICommonIllustImage::StandOnStage()
{
    auto* stage = engine::ui::RectTransform::Find(GameObject());
    if (stage == nullptr)
        return;
    const engine::Vector2 size = stage->Size();
    if (SkeletonGraphic* spine = _spine.Get(); spine && spine->SkeletonDataAsset())
    {
        // With bounds x -100, y -20, 300 by 600 on a 600 by 300 stage, the scale is min(2, 0.5) =
        // 0.5. The bottom centre lies at (50, -20), so the origin is put at (-25, 10).
        const engine::Rect bounds = spine->SkeletonDataAsset()->Bounds();
        const float scale = StageFitScale(size, bounds.width, bounds.height);
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(spine->GameObject());
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // The skeleton's origin is the pivot's point: the bounds' bottom centre goes to the
        // stage's bottom centre.
        rect.SetAnchoredPosition({-(bounds.x + bounds.width / 2.0f) * scale, -bounds.y * scale});
        spine->Transform().SetLocalScale({scale, scale, 1.0f});
        return;
    }
    if (engine::ui::Image* still = ImageIllustration.Get(); still && still->GameObject().ActiveSelf())
    {
        engine::ui::RectTransform& rect = still->RectTransform();
        // Read before the anchors change, because a stretched body takes its size from its parent.
        // Once both anchors meet in one point, the size has to be given back explicitly.
        const engine::Vector2 native = rect.Size();
        const float scale = StageFitScale(size, native.x, native.y);
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta(native);
        rect.SetAnchoredPosition({0.0f, 0.0f});
        still->Transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void UICommonIllustImage::AwayFrom(const engine::Ref<engine::ui::RectTransform>& follower)
{
    engine::GameObject* object = _spineObject.Get();
    if (object == nullptr || !follower)
        return;
    // The follower sits at its bone in the illustration's own units; the illustration may be
    // scaled and stood on its stage, so its pivot goes back to the holder's origin and the
    // bone's point, scaled, is moved there.
    const engine::Vector3 p = follower->Transform().LocalPosition();
    // For a bone at (5, 150) and a scale of 0.5 the object moves to (-2.5, -75). The local
    // position is written last, since setting anchors and anchored position also moves the object.
    const engine::Vector3 scale = object->Transform().LocalScale();
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    object->Transform().SetLocalPosition({-p.x * scale.x, -p.y * scale.y, -p.z});
}

void UICommonIllustImage::AwayFromFollwerTop() { AwayFrom(_follwer_top); }
void UICommonIllustImage::AwayFromFollwerMid() { AwayFrom(_follwer_mid); }
void UICommonIllustImage::AwayFromFollwerBottom() { AwayFrom(_follwer_bottom); }

UICommonIllustImage* UICommonIllustImage::AddTo(engine::GameObject& holder)
{
    auto* image = holder.AddComponent<UICommonIllustImage>();
    image->Illustration = engine::GameObject::Create("Illustration", &holder);
    engine::GameObject* body = engine::GameObject::Create("Body", image->Illustration.Get());
    engine::ui::RectTransform::Of(*body).StretchToParent();
    image->ImageIllustration = body->AddComponent<engine::ui::Image>();
    // The face is a child of the body, so the position and scale `StandOnStage` gives the body
    // carry the face along.
    image->ImageIllustrationEmotion = engine::GameObject::Create("Face", body)->AddComponent<engine::ui::Image>();
    return image;
}
