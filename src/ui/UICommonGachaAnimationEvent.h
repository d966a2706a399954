#pragma once
// The animation events that frame the animated illustration during a reveal.

#include "core/EnumName.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class UICommonIllustImage;

// clang-format off
#define GC_LIST_UICommonGachaAnimationEvent_AnimationEvent(X) \
    X(Top, 0) \
    X(Mid, 1) \
    X(Bottom, 2)
// clang-format on

/// Moves the illustration so that its top, middle or bottom anchor lies at the holder's
/// origin when the reveal's animation asks for it (its event "GachaProductionEvent").
class UICommonGachaAnimationEvent : public engine::Component
{
public:
    GC_NESTED_ENUM(AnimationEvent, GC_LIST_UICommonGachaAnimationEvent_AnimationEvent);

    engine::Ref<UICommonIllustImage> SpineImage;

    void GachaProductionEvent(AnimationEvent gachaEvent);
};
