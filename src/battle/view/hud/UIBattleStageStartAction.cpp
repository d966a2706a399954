/*
 * Makes the banner invisible at scene start and then fades it back in. Start has to collect the
 * graphics and their alphas before it launches the routine, which works only from those lists.
 * Once the fade is over, the routine hides Block.
 */
#include "battle/view/hud/UIBattleStageStartAction.h"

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

void UIBattleStageStartAction::Start()
{
    for (const auto& element : ActionObjectList)
    {
        engine::GameObject* object = element.Get();
        if (object == nullptr)
            continue;
        for (engine::ui::Graphic* graphic : object->GetComponentsInChildren<engine::ui::Graphic>(true))
        {
            // Texts need no saved alpha because they always fade to 1; other graphics return to
            // their own value, for example 0.6. A picture nested under two listed objects is
            // already at 0 on the second visit, so its saved alpha is not overwritten.
            if (auto* text = dynamic_cast<engine::ui::Text*>(graphic))
            {
                text->SetAlpha(0.0f);
                _textList.emplace_back(text);
            }
            else if (graphic->Alpha() >= 0.01f)
            {
                _saveAlpha[graphic] = graphic->Alpha();
                graphic->SetAlpha(0.0f);
                _imageList.emplace_back(graphic);
            }
        }
    }
    StartRoutine(ShowBanner());
}

engine::Routine UIBattleStageStartAction::ShowBanner()
{
    co_await engine::WaitSeconds(StartDelay);
    for (const auto& image : _imageList)
        if (engine::ui::Graphic* graphic = image.Get())
            engine::ui::Fade(*graphic, _saveAlpha[graphic], FadeDuration);
    for (const auto& label : _textList)
        if (engine::ui::Text* text = label.Get())
            engine::ui::Fade(*text, 1.0f, FadeDuration);
    // The fades run on their own, so this wait keeps Block up until they have ended, 2.3 seconds
    // after the start.
    co_await engine::WaitSeconds(FadeDuration);
    Show(Block, false);
}
