/*
 * Builds tweens that read and write a component through a getter and a setter. Both hold a Ref by
 * value, not the reference passed in, so a step that comes after the component is gone reads a
 * default and writes nothing. SetTarget ties the tween to its component, so that it can be killed
 * by it.
 */
#include "engine/ui/UITweens.h"

#include "engine/Ref.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui
{

tween::Tween Fade(Graphic& graphic, float endAlpha, float duration)
{
    Ref<Graphic> ref(&graphic);
    // The getter gives the whole colour, since the setter writes all of it back: that way a tint
    // set during the fade is kept.
    return tween::ToAlpha([ref] { return ref ? ref->GetColor() : Color::Clear(); },
                          [ref](Color c) {
                              if (ref)
                                  ref->SetColor(c);
                          },
                          endAlpha, duration)
        .SetTarget(tween::Target(&graphic));
}

tween::Tween FadeColor(Graphic& graphic, Color endColor, float duration)
{
    Ref<Graphic> ref(&graphic);
    return tween::To([ref] { return ref ? ref->GetColor() : Color::Clear(); },
                     [ref](Color c) {
                         if (ref)
                             ref->SetColor(c);
                     },
                     endColor, duration)
        .SetTarget(tween::Target(&graphic));
}

tween::Tween Fade(CanvasGroup& group, float endAlpha, float duration)
{
    Ref<CanvasGroup> ref(&group);
    return tween::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                     [ref](float a) {
                         if (ref)
                             ref->SetAlpha(a);
                     },
                     endAlpha, duration)
        .SetTarget(tween::Target(&group));
}

} // namespace engine::ui
