/*
 * Drives a boss bar that stays unbound until a created monster turns out to be a main or raid
 * boss. The base class sees every message first, then the switch here adds the boss-specific
 * reaction. Two health bars stand behind one display: a shield condition moves the readout from
 * the normal frame to the shield frame and lowers the surrounding elements, and its removal
 * reverses both. The two sets of positions are measured once on awake, so later switches just pick
 * one of them.
 */
#include "battle/view/unit/UIBattleCharacterInfoBar_Boss.h"

#include <fmt/format.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/CharacterCondition_Rule.h"
#include "battle/view/unit/UIBattleConditionIcon.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

using ID = MessageID;

namespace
{

// Subtracting moves the element down because y grows upwards here: y 40 lowered by 12 becomes 28.
engine::Vector2 Lowered(engine::Vector2 position, float by)
{
    position.y -= by;
    return position;
}

} // namespace

void UIBattleCharacterInfoBar_Boss::AwakeImpl()
{
    UIBattleCharacterInfoBar::AwakeImpl();
    _headFixed = false;
    // The original positions have to be read before SetShiledWindow runs at the end, since that
    // call writes positions back. Called earlier, it would move the elements to coordinates not
    // yet measured.
    _originAwakePointBarLocalPosition = LocalPosition(AwakePointBar);
    _originConditionWindowLocalPosition = LocalPosition(ConditionWindow);
    _originBossNameLocalPosition = LocalPosition(BossNameWindow);
    _shieldAwakePointBarLocalPosition = Lowered(_originAwakePointBarLocalPosition, ShieldDiff);
    _shieldConditionWindowLocalPosition = Lowered(_originConditionWindowLocalPosition, ShieldDiff);
    _shieldBossNameLocalPosition = Lowered(_originBossNameLocalPosition, ShieldDiff);
    SetShiledWindow(false);
}

void UIBattleCharacterInfoBar_Boss::AddMessageListener()
{
    UIBattleCharacterInfoBar::AddMessageListener();
    AddListener(ID::Event_Battle_CreatedMonster);
    AddListener(ID::Event_Battle_ConditionActivation);
}

void UIBattleCharacterInfoBar_Boss::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleCharacterInfoBar::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedMonster:
    {
        // A payload without a monster gives null from the cast and is dropped along with ordinary
        // monsters, so the current binding survives.
        auto* boss = dynamic_cast<BattleCharacterMonster*>(BattleCharacter::FromPayload(data));
        if (boss == nullptr || (boss->BossType != Type_Boss::Main && boss->BossType != Type_Boss::Raid))
            break;
        // Binding comes first because UpdateGageBack reads the bound unit and does nothing without
        // one. A boss without model data still binds, showing level 0 and an empty name.
        SetCharacter(boss);
        const auto& model = boss->Data();
        if (engine::ui::Text* level = BossLevelText.Get())
            level->SetText(fmt::format("Lv{}", model ? model->Level : 0));
        if (engine::ui::Text* name = BossNameText.Get())
            name->SetText(model ? model->Name() : std::string());
        UpdateGageBack();
        SetEnableHpAndCondition(false);
        // Comes after SetEnableHpAndCondition(false) so that the condition window ends up active
        // whatever that call did to it.
        SetActive(ConditionWindow, true);
        break;
    }
    case ID::Event_Battle_SkillAwakenActionEnd:
    case ID::Call_Battle_ShowCharacterInfoBar:
        if (_character)
        {
            SetActive(BarWindow, true);
            SetActive(PrevCardsTransform, true);
        }
        break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd:
        if (BattleCharacter* boss = _character.Get())
        {
            SetActive(BarWindow, true);
            if (UIBattleHpBar* bar = _currentHpBar.Get())
            {
                // Emptying the bar first gives the animation its starting point. With 300 of 1200
                // health it then fills from 0 to 0.25; a maximum of zero leaves it empty instead
                // of dividing by zero.
                bar->Set(0.0f);
                bar->SetFillAnimation(boss->MaxHp() > 0 ? static_cast<float>(boss->CurrentHp()) /
                                                              static_cast<float>(boss->MaxHp())
                                                        : 0.0f,
                                      EntranceFillDuration);
            }
        }
        break;
    case ID::Event_Battle_ConditionAppy:
        // A rule that raises the gauge maximum changes how many points must be visible. Whose rule
        // it is doesn't matter, because the refresh reads the maximum from the bound boss again.
        if (auto rule = data.As<CharacterCondition_Rule>();
            rule && _character && rule->ConditionType() == Type_Condition::awaken_gage_max_add)
            UpdateGageBack();
        break;
    case ID::Event_Battle_ConditionActivation:
        if (_character)
            UpdateShieldValue(data.As<CharacterCondition_Base>());
        break;
    default: break;
    }
}

void UIBattleCharacterInfoBar_Boss::UpdateGageBack()
{
    engine::GameObject* gauge = SkillGage.Get();
    BattleCharacter* boss = _character.Get();
    if (gauge == nullptr || boss == nullptr)
        return;
    // With a maximum of 3 and five children, children 0 to 2 show and 3 and 4 hide. A maximum
    // above the child count simply shows them all. The signed cast keeps a negative maximum from
    // comparing as a huge unsigned number.
    for (size_t i = 0; i < gauge->ChildCount(); ++i)
        gauge->GetChild(i)->SetActive(static_cast<int64_t>(i) < boss->MaxAwakenGage());
}

void UIBattleCharacterInfoBar_Boss::UpdateShieldValue(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    DrawShield(ShieldBar.Get(), condition);
}

void UIBattleCharacterInfoBar_Boss::SetShiledWindow(bool enable)
{
    // The bar being shown takes over from the one being hidden, so health doesn't jump when the
    // frames swap.
    TakeOverHpBar((enable ? HpBar2 : HpBar1).Get(), (enable ? HpBar1 : HpBar2).Get());
    SetLocalPosition(AwakePointBar, enable ? _shieldAwakePointBarLocalPosition : _originAwakePointBarLocalPosition);
    SetLocalPosition(ConditionWindow,
                     enable ? _shieldConditionWindowLocalPosition : _originConditionWindowLocalPosition);
    SetLocalPosition(BossNameWindow, enable ? _shieldBossNameLocalPosition : _originBossNameLocalPosition);
    SetActive(ShieldBarWindow, enable);
    SetActive(NormalBarWindow, !enable);
}

void UIBattleCharacterInfoBar_Boss::ConditionAppyImpl(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    if (condition->ConditionType() != Type_Condition::shield_damage)
        return;
    // The frame is switched before the shield is drawn, so the value lands on a bar whose window
    // is already showing.
    SetShiledWindow(true);
    UpdateShieldValue(condition);
}

void UIBattleCharacterInfoBar_Boss::ConditionUnappliedImpl(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    if (condition->ConditionType() == Type_Condition::shield_damage)
        SetShiledWindow(false);
}

void UIBattleCharacterInfoBar_Boss::UpdateConditionPage()
{
    for (UIBattleConditionIcon* icon : ConditionIcons())
    {
        icon->GameObject().SetParent(ConditionWindow.Get());
        icon->GameObject().SetActive(true);
    }
}
