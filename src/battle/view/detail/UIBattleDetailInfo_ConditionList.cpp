/*
 * Lists a selected unit's buffs and explains the one that is clicked. Selection builds an item
 * from a template for each condition that passes the filter. A click sends the condition itself
 * back as a message, which fills the name and description and marks the matching item. The
 * description comes from the condition's text, with the turn and value keys replaced according to
 * its type.
 */
#include "battle/view/detail/UIBattleDetailInfo_ConditionList.h"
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

namespace
{

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again, which would never end. The key must not be empty, as it would match at every position.
void ReplaceAll(std::string& text, std::string_view key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

/// A value in ten-thousandths as a whole percentage, rounded down.
int32_t Percent(int32_t value)
{
    // Floor also rounds negative values down: 1550 gives 15, but -1550 gives -16, where a plain
    // cast would give -15.
    return static_cast<int32_t>(std::floor(static_cast<float>(value) * 0.01f));
}

// Gives 0 when the condition is not of the expected class, so the text then reads "0" instead of
// showing the raw key.
template <typename T> int32_t ValueOf(const CharacterCondition_Base& condition)
{
    const auto* typed = dynamic_cast<const T*>(&condition);
    return typed != nullptr ? typed->Value() : 0;
}

} // namespace

std::string UIBattleDetailInfo_ConditionList::Description(const CharacterCondition_Base& condition)
{
    std::string text = condition.ConditionUIInfo();
    const auto* duration = dynamic_cast<const CharacterCondition_Duration*>(&condition);
    const std::string turns = duration != nullptr ? std::to_string(duration->CurrentTurn()) : std::string();
    // Starts true only for conditions with a duration; some groups below switch it off again even
    // for those.
    bool replaceTurn = duration != nullptr;
    std::optional<int32_t> value;
    // Tested before the group, so a mixed condition shows its value as it is, without the
    // percentage conversion its group might apply.
    if (const auto* mix = dynamic_cast<const CharacterCondition_Mix*>(&condition))
        value = mix->Value();
    else
        switch (condition.ConditionGroup())
        {
        case Type_ConditionGroup::Control:
        // No value is set for these two groups, so a value key in their text would stay; the turn
        // key is still replaced.
        case Type_ConditionGroup::Immun: break;
        case Type_ConditionGroup::Stat: value = Percent(ValueOf<CharacterCondition_Stat>(condition)); break;
        case Type_ConditionGroup::Shield:
            // Unlike the groups that use ValueOf, a condition of another class leaves the value
            // unset here, not 0.
            if (const auto* shield = dynamic_cast<const CharacterCondition_Shield*>(&condition))
                value = shield->ShieldHp();
            break;
        case Type_ConditionGroup::Change:
            replaceTurn = false;
            value = ValueOf<CharacterCondition_Change>(condition);
            break;
        case Type_ConditionGroup::Addition: value = Percent(ValueOf<CharacterCondition_Additive>(condition)); break;
        case Type_ConditionGroup::Posture: value = Percent(ValueOf<CharacterCondition_Posture>(condition)); break;
        case Type_ConditionGroup::Dot: value = ValueOf<CharacterCondition_Dot>(condition); break;
        case Type_ConditionGroup::Attack:
            replaceTurn = false;
            value = ValueOf<CharacterCondition_Attack>(condition);
            break;
        case Type_ConditionGroup::Rule:
            replaceTurn = false;
            value = ValueOf<CharacterCondition_Rule>(condition);
            break;
        // An unlisted group gets its text back unchanged.
        default: replaceTurn = false; break;
        }
    if (replaceTurn)
        ReplaceAll(text, StringKey_Turn, turns);
    if (value)
        ReplaceAll(text, StringKey_Value, std::to_string(*value));
    return text;
}

std::vector<std::shared_ptr<CharacterCondition_Base>> UIBattleDetailInfo_ConditionList::Conditions(
    BattleCharacter* unit)
{
    // A missing unit, or a controller of another class, gives an empty list, so Build needs no
    // checks of its own.
    const auto* controller =
        unit != nullptr ? dynamic_cast<const BattleCharacterConditionController*>(unit->ConditionController()) : nullptr;
    return controller != nullptr ? controller->ConditionDic() : std::vector<std::shared_ptr<CharacterCondition_Base>>{};
}

void UIBattleDetailInfo_ConditionList::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_BattleDetail_SelectionCharacter);
    AddListener(MessageID::Event_BattleDetail_OnClick_Condition);
}

void UIBattleDetailInfo_ConditionList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_BattleDetail_SelectionCharacter)
        Build(BattleCharacter::FromPayload(data));
    else if (msgID == MessageID::Event_BattleDetail_OnClick_Condition)
        Select(data.As<CharacterCondition_Base>());
}

void UIBattleDetailInfo_ConditionList::Build(BattleCharacter* unit)
{
    for (const auto& condition : Conditions(unit))
    {
        // Only buffs get an item; switch types and conditions that are part of another one are
        // left out.
        if (!condition || condition->ConditionKind() != Buff || condition->IsSwitchType() ||
            condition->IsSubCondition())
            continue;
        engine::GameObject* object = engine::Templates::Instantiate(ConditionItemObj, Content.Get());
        auto* item = object != nullptr ? object->GetComponent<UIBattleDetailInfo_ConditionListItem>() : nullptr;
        // Without a template or its item component nothing is remembered for this condition, and
        // the loop goes on with the next.
        if (item == nullptr)
            continue;
        item->Set(condition);
        _conditionItems.emplace_back(item);
    }
}

void UIBattleDetailInfo_ConditionList::Select(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    // A message without a condition leaves the current text and marking as they are.
    if (!condition)
        return;
    if (ConditionName)
        ConditionName->SetText(TextManager::Instance().GetText(condition->ConditionUINameKey()));
    if (ConditionInfo)
        ConditionInfo->SetText(Description(*condition));
    for (const auto& item : _conditionItems)
        if (item)
            item->SetSelection(item->Condition() == condition);
}
