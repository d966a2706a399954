/*
 * Keeps one list of graphic and alpha pairs per graphic type, filled on waking, and uses the
 * recorded alphas as the targets of later fade-ins. `Show` and `Hide` keep a shown flag and pass
 * real changes to the overridable `ShowImpl` and `HideImpl`, while a request for the current state
 * only runs its callback. Fades replace whatever tween a graphic already has.
 */
#include "ui/UIDirection_Base.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

void UIDirection_Base::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Copied once, before the first capture, because `UpdateChilder` consults the copy. Entries
    // put into `Ignores` later have no effect, even on a new capture.
    for (const auto& ignore : Ignores)
        if (ignore)
            _gnoresDic.push_back(ignore);
    UpdateChilder();
}

bool UIDirection_Base::IsIgnored(const engine::GameObject& object) const
{
    return std::any_of(_gnoresDic.begin(), _gnoresDic.end(),
                       [&object](const engine::Ref<engine::GameObject>& o) { return o.Get() == &object; });
}

// Takes the current alphas as the new fade-in targets, so call it while the panel is at rest. An
// image normally at 0.8 but captured at 0.3 in mid-fade would afterwards fade in only to 0.3.
void UIDirection_Base::UpdateChilder()
{
    _originTextAlpha.clear();
    _originImageAlpha.clear();
    _originRawImageAlpha.clear();
    _originTextMeshAlpha.clear();
    _originSkeletonGraphicAlpha.clear();

    const auto record = [this](auto& map, auto* graphic)
    {
        if (!IsIgnored(graphic->GameObject()))
            map.emplace_back(graphic, graphic->Alpha());
    };
    engine::GameObject& self = GameObject();
    for (auto* image : self.GetComponentsInChildren<engine::ui::Image>(true))
        record(_originImageAlpha, image);
    // Two passes with opposite tests split the labels, so each one lands in a single list and is
    // faded once.
    for (auto* text : self.GetComponentsInChildren<engine::ui::Text>(true))
        if (text->SupportRichText())
            record(_originTextMeshAlpha, text);
    for (auto* raw : self.GetComponentsInChildren<engine::ui::RawImage>(true))
        record(_originRawImageAlpha, raw);
    for (auto* figure : self.GetComponentsInChildren<engine::skeleton::SkeletonGraphic>(true))
        record(_originSkeletonGraphicAlpha, figure);
    for (auto* text : self.GetComponentsInChildren<engine::ui::Text>(true))
        if (!text->SupportRichText())
            record(_originTextAlpha, text);
}

void UIDirection_Base::ForEachRecorded(const std::function<void(engine::ui::Graphic&, float)>& visit) const
{
    const auto walk = [&visit](const auto& map)
    {
        for (const auto& [graphic, alpha] : map)
            if (graphic)
                visit(*graphic, alpha);
    };
    walk(_originImageAlpha);
    walk(_originRawImageAlpha);
    walk(_originTextMeshAlpha);
    walk(_originSkeletonGraphicAlpha);
    walk(_originTextAlpha);
}

void UIDirection_Base::Show(std::function<void()> callback, bool force)
{
    if (!_show || force)
    {
        // Set before `ShowImpl`, so a plain `Show` made from inside the callback takes the branch
        // below instead of starting the show again.
        _show = true;
        GameObject().SetActive(true);
        ShowImpl(std::move(callback));
    }
    else if (callback)
        callback();
}

void UIDirection_Base::Hide(std::function<void()> callback)
{
    // The flag starts false, so a `Hide` before the first `Show` runs the callback but leaves the
    // object's active state as it is.
    if (_show)
    {
        _show = false;
        HideImpl(std::move(callback));
    }
    else if (callback)
        callback();
}

void UIDirection_Base::ShowImpl(std::function<void()> callback)
{
    if (callback)
        callback();
}

// An override that doesn't call this version takes over both duties: deactivating the object and
// running the callback.
void UIDirection_Base::HideImpl(std::function<void()> callback)
{
    GameObject().SetActive(false);
    if (callback)
        callback();
}

void UIDirection_Base::DoFadeOutAll(float duration, float delay)
{
    ForEachRecorded(
        [duration, delay](engine::ui::Graphic& graphic, float)
        {
            if (!graphic.GameObject().ActiveInHierarchy())
                return;
            // The old tween has to go before the new one is created; in the reverse order the new
            // fade would be killed too.
            engine::tween::KillTarget(graphic);
            engine::ui::Fade(graphic, 0.0f, duration).SetDelay(delay);
        });
}

void UIDirection_Base::DoFadeInAll(float duration, float delay)
{
    StartRoutine(FadeInRoutine(duration, delay));
}

engine::Routine UIDirection_Base::FadeInRoutine(float duration, float delay)
{
    SetTransparencyAll();
    co_await engine::NextFrame();
    ForEachRecorded(
        [duration, delay](engine::ui::Graphic& graphic, float alpha)
        {
            engine::tween::KillTarget(graphic);
            // The target is the recorded alpha, not 1, so a graphic captured at 0.6 returns to
            // 0.6.
            engine::ui::Fade(graphic, alpha, duration).SetDelay(delay);
        });
}

void UIDirection_Base::SetTransparencyAll()
{
    ForEachRecorded([](engine::ui::Graphic& graphic, float) { graphic.SetAlpha(0.0f); });
}
