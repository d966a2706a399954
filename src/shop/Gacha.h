#pragma once
// The summon production: a full-screen skeletal animation of up to ten lines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
class TrackEntry;
} // namespace skeleton
namespace ui
{
class Button;
}
} // namespace engine

/// Shows each drawn heroine by one of ten lines in her grade's variant, opens and ends by the
/// best grade drawn with matching effects and sounds, and calls back exactly once, at the end
/// or on skip. The lines are shuffled with the engine's presentation random source.
class Gacha : public MessageListener
{
public:
    using callbackEndProduction = std::function<void()>;

    static constexpr int32_t LineCount = 10;

    engine::Ref<engine::GameObject> Effect_Start;
    engine::Ref<engine::GameObject> Effect_End_1;
    engine::Ref<engine::GameObject> Effect_End_2;
    engine::Ref<engine::GameObject> Effect_End_3;

    /// Finds the animation among the children, keeps the skip control and binds the button.
    void SetChildrenInfo(engine::ui::Button* skip, engine::GameObject* skipObj);
    /// Plays the production of up to ten heroines; false (and nothing played, no callback)
    /// when no id has a character row.
    bool PlayProduction(const std::vector<int32_t>& listHeros, callbackEndProduction callback);
    void OnClickSkip();
    void OnEndProduction(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);

    /// The skin names combined into "mixSkin" by the last production, in draw order.
    const std::vector<std::string>& MixSkinNames() const { return _mixSkinNames; }
    int32_t MaxGrade() const { return _maxGrade; }
    bool IsMulty() const { return _isMulty; }
    engine::skeleton::SkeletonGraphic* Skeleton() const { return _skel_Gacha.Get(); }

    /// The numbers 1 to 10 in a random order (a Fisher-Yates shuffle over `random`).
    static std::vector<int32_t> ShuffledLines();
    /// "line" + L + "/line" + L in two digits + "_" + g.
    static std::string LineSkinName(int32_t line, int32_t lineGrade);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ResetAnimation();
    void Finish();
    void PlayFx(const char* sound);

    engine::Ref<engine::skeleton::SkeletonGraphic> _skel_Gacha;
    engine::Ref<engine::ui::Button> Button_Skip;
    engine::Ref<engine::GameObject> Skip;
    bool _isMulty = false;
    callbackEndProduction _callback;
    int32_t _maxGrade = 0;
    float _interval = 0.0f;
    int _listener = -1;
    std::vector<std::string> _mixSkinNames;
};
