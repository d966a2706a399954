/*
 * Fills the unit panel from the selection message and remembers the unit. A later click on the
 * stat button arrives as a message without a unit, so the popup is opened for the remembered one.
 * Selection must therefore come before the click; without it the click does nothing.
 */
#include "battle/view/detail/UIBattleDetailInfo_Character.h"

#include <memory>

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/detail/DetailParts.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

using detail_parts::Show;
using detail_parts::SetText;

// The lower bound is tested first, since a ratio under it is under the upper one too. Both bounds
// belong to the worse colour: 601 of 1000 gives 0, 600 gives 1, and 300 gives 2.
int UIBattleDetailInfo_Character::HpColorIndex(float ratio)
{
    if (ratio <= CheckBar_2)
        return 2;
    if (ratio <= CheckBar_1)
        return 1;
    return 0;
}

void UIBattleDetailInfo_Character::SetValue(const StatLabel& label, int32_t baseValue, int32_t current,
                                            bool percent) const
{
    SetText(label.Value, percent ? GameUtil::ToPercentString_Float2(current) : GameUtil::NumberToText(current));
    Show(label.Minus, current < baseValue);
    Show(label.Plus, current > baseValue);
    // With a base of 500, a current value of 450 turns red and 550 turns green. At 500 the colour
    // is not touched.
    if (label.Value && current != baseValue)
        label.Value->SetColor(current < baseValue ? RedColor : GreenColor);
}

void UIBattleDetailInfo_Character::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_BattleDetail_SelectionCharacter);
    AddListener(MessageID::Event_BattleDetail_OnClick_Stat);
}

void UIBattleDetailInfo_Character::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_BattleDetail_SelectionCharacter)
        Set(BattleCharacter::FromPayload(data));
    else if (msgID == MessageID::Event_BattleDetail_OnClick_Stat)
        OpenStatPopup();
}

void UIBattleDetailInfo_Character::Set(BattleCharacter* unit)
{
    // Without a unit or its data the panel keeps what it showed, and the remembered unit stays as
    // well.
    if (unit == nullptr || !unit->Data())
        return;
    _character = unit;
    const Data_Character& model = *unit->Data();
    SetText(Level, "Lv" + std::to_string(model.Level));
    SetText(Name, model.Name());
    const int32_t current = unit->CurrentHp();
    const int32_t maximum = unit->MaxHp();
    SetText(CurHp, GameUtil::NumberToText(current));
    SetText(MaxHp, "/" + GameUtil::NumberToText(maximum));
    if (CurHp)
    {
        // A maximum of zero or less counts as ratio 0, which avoids the division and picks the
        // last colour.
        const float ratio = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
        CurHp->SetColor(HpColors[static_cast<size_t>(HpColorIndex(ratio))]);
    }
    SetValue(AttackAbility, model.AttackAbility_UI(), model.AttackAbility_Current(), false);
    SetValue(DefenceAbility, model.BattleDetail_DefenceAbility_UI(), model.DefenceAbility_Current(), false);
    SetValue(MagicDefenceAbility, model.BattleDetail_MagicDefenceAbility_UI(), model.MagicDefenceAbility_Current(),
             false);
    SetValue(CriticalAbility, model.BattleDetail_CriticalAbility_UI(), model.CriticalAbility_Current(), true);
    SetValue(CriticalRatioAbility, model.BattleDetail_CriticalRatioAbility_UI(), model.CriticalRatioAbility_Current(),
             true);
    using GA = GameAnalyticsManager;
    // Reported on each successful selection; every group other than Ally counts as an enemy.
    GA::Instance().DesignEvent(GA::Event1::Battle,
                               unit->GroupID == CharacterGroupID::Ally ? GA::Event2::DetailAlly : GA::Event2::DetailEnemy,
                               "On");
}

void UIBattleDetailInfo_Character::OpenStatPopup()
{
    BattleCharacter* unit = _character.Get();
    if (unit == nullptr)
        return;
    // The push goes first, because the unit is meant for the stat slots of the popup being opened.
    // It is wrapped in a delivery that hands it on as Call_BattleDetail_Stat.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(StatPopupName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Call_BattleDetail_Stat,
                                                                   BattleCharacter::ToPayload(unit))));
}
