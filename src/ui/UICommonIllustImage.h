#pragma once
// The large illustration of heroine detail, lobby, shop and NPC panels.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
}
namespace ui
{
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

/// An animated skeleton illustration created under `Illustration`, or a still body sprite
/// with the face drawn over it. Bone followers "top", "mid" and "bottom" on the animated
/// form let a screen put the illustration's chosen anchor at the holder's origin.
class UICommonIllustImage : public UIBase
{
public:
    engine::Ref<engine::GameObject> Illustration; // mirrored for a flip
    engine::Ref<engine::ui::Image> ImageIllustration;
    engine::Ref<engine::ui::Image> ImageIllustrationEmotion;

    /// Adds the component to `holder` with the parts a template gives it: an "Illustration"
    /// child holding the still body ("Body", stretched) with its face ("Face").
    static UICommonIllustImage* AddTo(engine::GameObject& holder);

    void SetIllustraion(const std::string& key, int skin, bool isFlip, bool addFollwer, bool onlyIllust);
    /// The same, loaded asynchronously: `loadedAction` runs on the main thread once the
    /// illustration is in place, and never for an asset that does not exist.
    void SetIllustraionAsync(const std::string& key, int skin, std::function<void()> loadedAction, bool isFlip,
                             bool addFollwer, bool onlyIllust);
    void SetFilp(bool isFlip);
    void SetAnimation(const std::string& name, bool isLoop);
    void SetAlpha(float alpha);
    /// Fades every shown graphic; `callback` runs once per graphic faded.
    void SetAlphaByTween(float alpha, float duration, engine::tween::Ease ease, std::function<void()> callback);
    void SetColor(engine::Color color);
    void ResetColor() { SetColor(engine::Color::White()); }
    void RemoveSpine();
    /// Stands the shown illustration on the bottom edge of the holder's rectangle (its stage),
    /// centred and as large as the stage allows, whole. Call it after the illustration is set.
    void StandOnStage();
    void AwayFromFollwerTop();
    void AwayFromFollwerMid();
    void AwayFromFollwerBottom();

    engine::skeleton::SkeletonGraphic* Spine() const { return _spine.Get(); }
    const std::string& CurKey() const { return _curKey; }

private:
    void Prepare(const std::string& key, bool isFlip);
    void PlaceSpine(const engine::GameObject& asset, bool addFollwer);
    bool PlaceStill(const std::string& key, const std::shared_ptr<const struct Sprite>& body);
    void AwayFrom(const engine::Ref<engine::ui::RectTransform>& follower);
    template <class F>
    void ForEachGraphic(F&& f);

    engine::Ref<engine::skeleton::SkeletonGraphic> _spine;
    engine::Ref<engine::GameObject> _spineObject;
    std::string _curKey;
    engine::Ref<engine::ui::RectTransform> _follwer_top;
    engine::Ref<engine::ui::RectTransform> _follwer_mid;
    engine::Ref<engine::ui::RectTransform> _follwer_bottom;
};
