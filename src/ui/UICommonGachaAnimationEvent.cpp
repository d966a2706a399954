/*
 * Forwards each reveal animation event to the one matching move of the linked illustration, and
 * does nothing while no illustration is linked.
 */
#include "ui/UICommonGachaAnimationEvent.h"

#include "ui/UICommonIllustImage.h"

void UICommonGachaAnimationEvent::GachaProductionEvent(AnimationEvent gachaEvent)
{
    if (!SpineImage)
        return;
    switch (gachaEvent)
    {
    case AnimationEvent::Top: SpineImage->AwayFromFollwerTop(); break;
    case AnimationEvent::Mid: SpineImage->AwayFromFollwerMid(); break;
    case AnimationEvent::Bottom: SpineImage->AwayFromFollwerBottom(); break;
    }
}
