#pragma once
// Captures the alpha of every graphic of a staging panel and fades them out or back in.

#include <functional>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
namespace ui
{
class Graphic;
class Image;
class RawImage;
class Text;
} // namespace ui
namespace skeleton
{
class SkeletonGraphic;
}
} // namespace engine

/// The base of the staging panels (lobby, intro, lobby change, move-in/out, quick arena
/// result). When it wakes it records the alpha of every graphic of its object and its
/// children, inactive ones included, except the graphics sitting on an object of Ignores
/// (their children are still recorded). A fade-out reaches only graphics active in the
/// hierarchy; a fade-in sets everything transparent first and fades every recorded graphic,
/// active or not, one frame later, so a panel never flashes at full alpha. Graphics
/// destroyed after the capture are skipped. Labels with markup on are the rich-text labels,
/// those with markup off the plain ones.
class UIDirection_Base : public MessageListener
{
public:
    /// Objects whose own graphics are left out of the capture.
    std::vector<engine::Ref<engine::GameObject>> Ignores;

    /// Shows the panel (or replays the show with `force`); when it is shown already,
    /// `callback` runs at once.
    void Show(std::function<void()> callback = {}, bool force = false);
    /// Hides the panel; when it is hidden already, `callback` runs at once.
    void Hide(std::function<void()> callback = {});
    bool IsShow() const { return _show; }

    void UpdateChilder();
    void DoFadeOutAll(float duration, float delay);
    void DoFadeInAll(float duration, float delay);
    void SetTransparencyAll();

protected:
    void AwakeImpl() override;
    virtual void ShowImpl(std::function<void()> callback);
    virtual void HideImpl(std::function<void()> callback);

private:
    template <typename T> using AlphaMap = std::vector<std::pair<engine::Ref<T>, float>>;

    /// Calls `visit(graphic, capturedAlpha)` for every recorded graphic that still exists, in
    /// the fade order: images, raw images, rich-text labels, figures, plain labels.
    void ForEachRecorded(const std::function<void(engine::ui::Graphic&, float)>& visit) const;
    bool IsIgnored(const engine::GameObject& object) const;
    engine::Routine FadeInRoutine(float duration, float delay);

    AlphaMap<engine::ui::Text> _originTextAlpha;
    AlphaMap<engine::ui::Image> _originImageAlpha;
    AlphaMap<engine::ui::RawImage> _originRawImageAlpha;
    AlphaMap<engine::ui::Text> _originTextMeshAlpha;
    AlphaMap<engine::skeleton::SkeletonGraphic> _originSkeletonGraphicAlpha;
    std::vector<engine::Ref<engine::GameObject>> _gnoresDic;
    bool _show = false;
};
