#pragma once
// The alpha tween the wallpaper's pictures and the flicker both fade with.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tweening.h"

/// A tween of the alpha of `target` (a sprite renderer or a UI graphic) to `alpha`.
template <class T>
engine::tween::Tween AlphaTween(T& target, float alpha, float duration)
{
    engine::Ref<T> ref = &target;
    auto tween = engine::tween::ToAlpha([ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                                        [ref](engine::Color c) {
                                            if (ref)
                                                ref->SetColor(c);
                                        },
                                        alpha, duration);
    tween.SetTarget(target);
    return tween;
}
