/*
 * Plays the opening notice as one timed routine and then announces the start of the battle. The
 * picture is made transparent on waking, so that it does not show before its fade-in.
 */
#include "battle/view/hud/UIStageNotice.h"

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;
using kit::Show;

void UIStageNotice::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::ui::Graphic* image = NoticeImage.Get())
        image->SetAlpha(0.0f);
}

void UIStageNotice::Start()
{
    StartRoutine(ShowNotice());
}

engine::Routine UIStageNotice::ShowNotice()
{
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(0.3f);
    // Fade in over 0.5 s, hold for 1 s, fade out over 0.5 s; then the battle begins.
    if (engine::ui::Graphic* image = NoticeImage.Get())
        engine::ui::Fade(*image, 1.0f, 0.5f);
    // The fade call does not wait by itself, so this wait has to match its length. The waits run
    // even without a picture, and the battle still starts.
    co_await engine::WaitSeconds(0.5f);
    co_await engine::WaitSeconds(1.0f);
    if (engine::ui::Graphic* image = NoticeImage.Get())
        engine::ui::Fade(*image, 0.0f, 0.5f);
    co_await engine::WaitSeconds(0.5f);
    SendMessage(ID::Event_Battle_Start);
}
