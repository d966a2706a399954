/*
 * Draws a rate as the widths of two layered bars, Bar and DamageBar, both scaled from the full
 * width that Init reads once from Bar. _fillAmount holds the last target rate; it picks the sprite
 * and tells SetRate whether the next rate counts as damage. The tweens write the same widths later
 * on, through callbacks that hold this object, so they are killed before it goes away.
 */
#include "battle/view/unit/UIBattleHpBar.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UIBattleHpBar::Init()
{
    if (_init)
        return;
    // Must run before a width is written, since this size stands for rate 1: a bar 200 wide shows
    // 0.25 as 50.
    if (engine::ui::RectTransform* bar = Bar.Get())
        _barSize = bar->SizeDelta();
    _init = true;
}

void UIBattleHpBar::SetWidth(const engine::Ref<engine::ui::RectTransform>& bar, float width)
{
    if (engine::ui::RectTransform* rect = bar.Get())
        rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void UIBattleHpBar::Set(float rate)
{
    Init();
    _trail.Kill();
    _fill.Kill();
    SetWidth(Bar, Width(rate));
    SetWidth(DamageBar, Width(rate));
    _fillAmount = rate;
    UpdateBarColor();
}

void UIBattleHpBar::SetRate(float rate)
{
    Init();
    // Falling from 0.8 to 0.5 on a 200 wide bar puts Bar at 100 at once, while DamageBar later
    // shrinks from 160 to 100. An equal or higher rate moves both without a trail.
    if (rate < _fillAmount)
    {
        SetWidth(Bar, Width(rate));
        // A running trail first reaches where it was heading, then the new one starts there.
        _trail.Kill(true);
        if (engine::ui::RectTransform* trail = DamageBar.Get())
        {
            engine::Ref<engine::ui::RectTransform> ref(trail);
            _trail = engine::tween::To(
                         [ref] { return ref ? ref->SizeDelta().x : 0.0f; },
                         [this](float width) { SetWidth(DamageBar, width); }, Width(rate), BarAnimationDuration)
                         .SetDelay(BarAnimationDelay)
                         .SetUpdate(true);
        }
    }
    else
    {
        _trail.Kill();
        SetWidth(Bar, Width(rate));
        SetWidth(DamageBar, Width(rate));
    }
    _fillAmount = rate;
    UpdateBarColor();
}

void UIBattleHpBar::SetFillAnimation(float rate, float duration)
{
    Init();
    _fill.Kill();
    // The target is recorded up front, so FillAmount() and the colour are ahead of the moving
    // width.
    _fillAmount = rate;
    UpdateBarColor();
    engine::Ref<engine::ui::RectTransform> ref = Bar;
    const float width = Width(rate);
    _fill = engine::tween::To([ref] { return ref ? ref->SizeDelta().x : 0.0f; },
                              [this](float w) { SetWidth(Bar, w); }, width, duration)
                .OnComplete([this, width] { SetWidth(DamageBar, width); });
}

void UIBattleHpBar::Destory()
{
    _trail.Kill();
    _fill.Kill();
    SetWidth(Bar, 0.0f);
    SetWidth(DamageBar, 0.0f);
}

void UIBattleHpBar::UpdateBarColor()
{
    // The lower limit is tested first: 0.3 gives 2, 0.5 gives 1, 0.7 gives 0.
    const size_t entry = _fillAmount <= CheckBar_2 ? 2 : _fillAmount <= CheckBar_1 ? 1 : 0;
    if (entry >= BarSprites.size())
        return;
    for (const auto& image : Bars)
        if (engine::ui::Image* i = image.Get())
            i->SetSprite(BarSprites[entry]);
}

void UIBattleHpBar::OnDestroyImpl()
{
    // The tweens call back into this bar.
    _trail.Kill();
    _fill.Kill();
    MessageListener::OnDestroyImpl();
}
