/*
 * Displays one timed condition and refreshes when a message carries that same condition object.
 * Set stores the condition, applies its picture and fills in the turns through UpdateInfo, which
 * the message handler calls again later. Without a condition, messages cause no change to the
 * display.
 */
#include "battle/view/unit/UIBattleConditionIcon.h"

#include <string>

#include "battle/CharacterCondition_Duration.h"
#include "battle/CharacterCondition_Immun.h"
#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIBattleConditionIcon::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_Battle_ConditionTurnEnd);
    AddListener(ID::Event_Battle_ConditionActivation);
    AddListener(ID::Call_Tutorial_FrontConditonIcons);
}

void UIBattleConditionIcon::Set(std::shared_ptr<CharacterCondition_Duration> condition)
{
    _condition = std::move(condition);
    if (!_condition)
        return;
    if (engine::ui::Image* icon = Icon.Get())
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(_condition->ConditionIconName()));
    UpdateInfo();
}

void UIBattleConditionIcon::UpdateInfo()
{
    if (!_condition)
        return;
    engine::ui::Text* turn = Turn.Get();
    engine::ui::Image* gauge = TurnGage.Get();
    // This type shows neither a number nor a gauge, so both are cleared and the countdown below is
    // skipped.
    if (_condition->ConditionType() == Type_Condition::pvp_dot)
    {
        if (turn != nullptr)
            turn->SetText("");
        if (gauge != nullptr)
            gauge->SetFillAmount(0.0f);
        return;
    }
    if (turn != nullptr)
        turn->SetText(std::to_string(_condition->CurrentTurn()));
    // The gauge grows as turns run out: 3 left of 4 gives 0.25, none left gives 1. A duration of
    // zero leaves the gauge as it was, avoiding a division by zero.
    if (gauge != nullptr && _condition->Turn() != 0)
        gauge->SetFillAmount(1.0f - static_cast<float>(_condition->CurrentTurn()) /
                                        static_cast<float>(_condition->Turn()));
}

void UIBattleConditionIcon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (!_condition)
        return;
    switch (msgID)
    {
    case ID::Event_Battle_ConditionTurnEnd:
        // Compares object identity, so two conditions of the same type don't refresh each other's
        // icons.
        if (data.As<CharacterCondition_Base>() == _condition)
            UpdateInfo();
        break;
    case ID::Event_Battle_ConditionActivation:
        if (auto immun = data.As<CharacterCondition_Immun>(); immun && immun == _condition)
            UpdateInfo();
        break;
    case ID::Call_Tutorial_FrontConditonIcons:
        if (engine::GameObject* container = GameObject().Parent())
            SendMessage(ID::Call_Tutorial_SetFrontLayer,
                        engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(container)));
        if (engine::GameObject* fx = TutorialFx.Get())
        {
            fx->SetActive(true);
            // The callback holds its own copy of the reference and looks the object up again,
            // because the icon or its effect may be gone before the delay ends.
            engine::tween::DelayedCall(TutorialFxDuration, [ref = TutorialFx] {
                if (engine::GameObject* o = ref.Get())
                    engine::GameObject::Destroy(o);
            });
        }
        break;
    default: break;
    }
}
