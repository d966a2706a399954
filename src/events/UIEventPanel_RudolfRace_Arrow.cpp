/*
 * Switches between three arrow objects so that at most one is visible.
 */
#include "events/UIEventPanel_RudolfRace_Arrow.h"

#include <cmath>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"

// Rank arrow ----------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Arrow::InitArrow()
{
    kit::Show(ArrowUp, false);
    kit::Show(ArrowDown, false);
    kit::Show(ArrowBase, false);
}

void UIEventPanel_RudolfRace_Arrow::SetArrow(Arrow arrow)
{
    // Hiding all three first clears the arrow of an earlier call, so each case has to show just
    // its own; `None` relies on this and adds nothing. A value outside the enum also ends with no
    // arrow.
    InitArrow();
    switch (arrow)
    {
    case Arrow::Up: kit::Show(ArrowUp, true); break;
    case Arrow::Down: kit::Show(ArrowDown, true); break;
    case Arrow::Base: kit::Show(ArrowBase, true); break;
    case Arrow::None: break;
    }
}
