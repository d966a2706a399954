/*
 * Shows one of two banners when the battle's finish action begins and hides both when it is called
 * off. The banners also start hidden, so nothing shows before the first message.
 */
#include "battle/view/hud/UIBattleFinishAction.h"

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

namespace
{

void PlayBanner(const engine::Ref<engine::skeleton::SkeletonGraphic>& banner, const char* animation)
{
    engine::skeleton::SkeletonGraphic* figure = banner.Get();
    if (figure == nullptr)
        return;
    figure->GameObject().SetActive(true);
    // Played once on track 0. No completion listener is attached, so the banner stays until
    // Call_Battle_FinishActionOff; a figure without an animation state is still shown.
    if (engine::skeleton::AnimationState* state = figure->GetAnimationState())
        state->SetAnimation(0, animation, false);
}

void HideBanner(const engine::Ref<engine::skeleton::SkeletonGraphic>& banner)
{
    if (engine::skeleton::SkeletonGraphic* figure = banner.Get())
        figure->GameObject().SetActive(false);
}

} // namespace

void UIBattleFinishAction::AwakeImpl()
{
    MessageListener::AwakeImpl();
    HideBanner(FinishAnimation_Win);
    HideBanner(FinishAnimation_Lose);
}

void UIBattleFinishAction::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_Battle_BeginFinishAction);
    AddListener(ID::Call_Battle_FinishActionOff);
}

void UIBattleFinishAction::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_Battle_BeginFinishAction)
    {
        // The payload is true for a win. A payload that holds no bool falls back to false and
        // shows the loss banner.
        if (data.ValueOr<bool>(false))
            PlayBanner(FinishAnimation_Win, Animation_Win);
        else
            PlayBanner(FinishAnimation_Lose, Animation_Lose);
    }
    else if (msgID == ID::Call_Battle_FinishActionOff)
    {
        // The message does not say which banner is up, so both are hidden; hiding a hidden one
        // changes nothing.
        HideBanner(FinishAnimation_Win);
        HideBanner(FinishAnimation_Lose);
    }
}
