/*
 * Fills one condition cell and posts its condition on the message bus when the cell is clicked.
 * Set draws the condition's icon as both picture and gauge, then adds the turn number and gauge
 * fill when the condition has a duration. A click does not highlight the cell by itself; that
 * waits for a SetSelection call.
 */
#include "battle/view/detail/UIBattleDetailInfo_ConditionListItem.h"

#include <cmath>
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/CharacterCondition_Additive.h"
#include "battle/CharacterCondition_Attack.h"
#include "battle/CharacterCondition_Change.h"
#include "battle/CharacterCondition_Dot.h"
#include "battle/CharacterCondition_Mix.h"
#include "battle/CharacterCondition_Posture.h"
#include "battle/CharacterCondition_Rule.h"
#include "battle/CharacterCondition_Shield.h"
#include "battle/CharacterCondition_Stat.h"
#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISprite.h"

void UIBattleDetailInfo_ConditionListItem::Set(std::shared_ptr<CharacterCondition_Base> condition)
{
    _condition = std::move(condition);
    // A null condition leaves the images as they were, but OnClickImpl then sends nothing.
    if (!_condition)
        return;
    // A condition whose icon is in no bundle draws no image there rather than a white box;
    // the turn number still shows.
    const auto sprite = ResourceLoad::GetIcon(_condition->ConditionIconName());
    if (Icon)
        Icon->SetEnabled(ui_sprite::Apply(*Icon, sprite));
    if (TurnGage)
        TurnGage->SetEnabled(ui_sprite::Apply(*TurnGage, sprite));
    if (Turn)
        Turn->GameObject().SetActive(false);
    // Conditions that do not derive from CharacterCondition_Duration stop here, with the number
    // hidden and the gauge fill untouched.
    const auto* duration = dynamic_cast<const CharacterCondition_Duration*>(_condition.get());
    if (duration == nullptr)
        return;
    if (_condition->ConditionType() == Type_Condition::pvp_dot)
    {
        // The number stays hidden, as it was switched off above.
        if (TurnGage)
            TurnGage->SetFillAmount(0.0f);
        return;
    }
    if (Turn)
    {
        Turn->GameObject().SetActive(true);
        // The gauge below shows the share of turns used up: with Turn 4 and CurrentTurn 1 it fills
        // to 1 - 1/4 = 0.75.
        Turn->SetText(std::to_string(duration->CurrentTurn()));
    }
    // A condition without a turn count (0) keeps the gauge as designed rather than dividing by 0.
    if (TurnGage && duration->Turn() != 0)
        TurnGage->SetFillAmount(1.0f - static_cast<float>(duration->CurrentTurn()) /
                                           static_cast<float>(duration->Turn()));
}

void UIBattleDetailInfo_ConditionListItem::SetSelection(bool on)
{
    if (Selection)
        Selection->SetActive(on);
}

void UIBattleDetailInfo_ConditionListItem::OnClickImpl()
{
    if (_condition)
        SendMessage(MessageID::Event_BattleDetail_OnClick_Condition, engine::Payload(_condition));
}
