#pragma once
// One health or shield bar of a unit's info bar, with the trail that follows damage.

#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui
{
class Image;
class RectTransform;
} // namespace engine::ui

/// The fill shows the rate at once; on damage the trail behind it follows after a short delay
/// in real time, so it also runs while the game is paused. Subscribes to nothing.
class UIBattleHpBar : public MessageListener
{
public:
    static constexpr float CheckBar_1 = 0.6f;
    static constexpr float CheckBar_2 = 0.3f;
    static constexpr float BarAnimationDelay = 0.3f;
    static constexpr float BarAnimationDuration = 0.6f;

    engine::Ref<engine::ui::RectTransform> Bar;
    engine::Ref<engine::ui::RectTransform> DamageBar;
    std::vector<engine::Ref<engine::ui::Image>> Bars;
    /// [0] above 60 %, [1] above 30 % up to 60 %, [2] at 30 % or less.
    std::vector<std::string> BarSprites;

    float FillAmount() const { return _fillAmount; }

    void Init();
    void Set(float rate);
    void SetRate(float rate);
    void SetFillAnimation(float rate, float duration);
    void Destory();
    void UpdateBarColor();

protected:
    void OnDestroyImpl() override;

private:
    void SetWidth(const engine::Ref<engine::ui::RectTransform>& bar, float width);
    float Width(float rate) const { return _barSize.x * rate; }

    engine::Vector2 _barSize;
    float _fillAmount = 1.0f;
    bool _init = false;
    engine::tween::Tween _trail;
    engine::tween::Tween _fill;
};
