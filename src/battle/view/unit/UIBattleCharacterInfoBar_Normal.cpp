/*
 * Runs the floating bar: it swaps between a normal and a shield frame, shifts the elements above
 * to fit, and deals condition icons out over pages that take turns. The base class handles each
 * message first and calls the hooks overridden here. Positions are always computed from the
 * originals captured on awake plus offsets, so repeated updates don't drift. The page state is
 * shared between UpdateConditionPage, which refills pages and decides whether they rotate, and
 * LateUpdateImpl, which times the turns.
 */
#include "battle/view/unit/UIBattleCharacterInfoBar_Normal.h"

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/unit/UIBattleConditionIcon.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"

using ID = MessageID;

namespace
{

float Height(const engine::Ref<engine::GameObject>& element)
{
    engine::GameObject* o = element.Get();
    return o != nullptr ? engine::ui::RectTransform::Of(*o).Size().y : 0.0f;
}

} // namespace

void UIBattleCharacterInfoBar_Normal::AwakeImpl()
{
    UIBattleCharacterInfoBar::AwakeImpl();
    // The extra height of the shield frame plus a gap of 2: frames 30 and 20 high give 12. A
    // missing window counts as height 0.
    _shieldUIYDiff = Height(ShieldBarWindow) - Height(NormalBarWindow) + 2.0f;
    _originRebirthMarksLocalPosition = LocalPosition(RebirthMarks);
    _originConditionWindowLocalPosition = LocalPosition(ConditionWindow);
    _moveConditionWindowLocalPosition = _originConditionWindowLocalPosition;
    _moveConditionWindowLocalPosition.y += _shieldUIYDiff;
    SetActive(RebirthMarks, false);
    // Must stay last, because it repositions the condition window from the values captured above.
    SetShiledWindow(false);
}

void UIBattleCharacterInfoBar_Normal::AddMessageListener()
{
    UIBattleCharacterInfoBar::AddMessageListener();
    for (ID id : {ID::Event_Battle_ConditionActivation, ID::Call_BattleDetail_Stat, ID::Call_BattleDetail_StatExit})
        AddListener(id);
}

void UIBattleCharacterInfoBar_Normal::OnMessage(MessageID msgID, MessageListener* sender,
                                                const engine::Payload& data)
{
    UIBattleCharacterInfoBar::OnMessage(msgID, sender, data);
    // Checked after the base class has run, so a unit bound or released by this same message is
    // already taken into account.
    if (!_character)
        return;
    switch (msgID)
    {
    case ID::Event_Battle_ConditionActivation: UpdateShieldValue(data.As<CharacterCondition_Base>()); break;
    case ID::Event_Battle_StagePhaseEnd:
        SetActive(ShieldBarWindow, false);
        SetActive(NormalBarWindow, true);
        UpdateBarPosition(false);
        break;
    case ID::Call_BattleDetail_Stat: SetActive(BarWindow, false); break;
    case ID::Call_BattleDetail_StatExit: SetActive(BarWindow, true); break;
    default: break;
    }
}

void UIBattleCharacterInfoBar_Normal::SetShiledWindow(bool enable)
{
    TakeOverHpBar((enable ? HpBar2 : HpBar1).Get(), (enable ? HpBar1 : HpBar2).Get());
    SetActive(ShieldBarWindow, enable);
    SetActive(NormalBarWindow, !enable);
    UpdateBarPosition(enable);
}

void UIBattleCharacterInfoBar_Normal::UpdateShieldValue(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    DrawShield(ShieldBar.Get(), condition);
}

// Offsets add up from the stored originals. With an original y of 10 and a frame difference of 12,
// the condition window sits at 22 under a shield, and at 42 when the rebirth marks are also
// active. The marks' own active flag decides, so they must be shown or hidden before this is
// called.
void UIBattleCharacterInfoBar_Normal::UpdateBarPosition(bool enable)
{
    engine::Vector2 condition = enable ? _moveConditionWindowLocalPosition : _originConditionWindowLocalPosition;
    engine::GameObject* marks = RebirthMarks.Get();
    if (marks != nullptr && marks->ActiveSelf())
    {
        engine::Vector2 markPosition = _originRebirthMarksLocalPosition;
        if (enable)
            markPosition.y += _shieldUIYDiff;
        SetLocalPosition(RebirthMarks, markPosition);
        condition.y += RebirthMarkHeight;
    }
    SetLocalPosition(ConditionWindow, condition);
}

void UIBattleCharacterInfoBar_Normal::SetCharacterImpl(BattleCharacter* character)
{
    engine::ui::Text* level = Level.Get();
    if (level == nullptr || character == nullptr)
        return;
    // Hidden up front so that rebinding to a unit without rebirths doesn't keep the previous
    // unit's marks.
    SetActive(RebirthMarks, false);
    level->SetText(std::to_string(character->Data() ? character->Data()->Level : 0));
    auto* heroine = dynamic_cast<BattleCharacterValkyrie*>(character);
    auto model = heroine != nullptr ? std::dynamic_pointer_cast<Data_Character_Valkyrie>(character->Data()) : nullptr;
    const bool side = character->GroupID == CharacterGroupID::Ally || character->GroupID == CharacterGroupID::Enemy;
    engine::GameObject* marks = RebirthMarks.Get();
    // Marks need a unit on the ally or enemy side, a heroine model and at least one rebirth. With
    // a rebirth count of 2, children 0 and 1 are shown and the rest hidden.
    if (!side || !model || model->Rebirth <= 0 || marks == nullptr)
        return;
    marks->SetActive(true);
    for (size_t i = 0; i < marks->ChildCount(); ++i)
        marks->GetChild(i)->SetActive(static_cast<int64_t>(i) < model->Rebirth);
}

void UIBattleCharacterInfoBar_Normal::ConditionAppyImpl(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    if (condition->ConditionType() == Type_Condition::shield_damage)
    {
        _shieldApplied = true;
        SetShiledWindow(true);
        UpdateShieldValue(condition);
    }
    // Runs for other conditions too, keeping the window's position in step with the remembered
    // shield state.
    UpdateBarPosition(_shieldApplied);
}

void UIBattleCharacterInfoBar_Normal::ConditionUnappliedImpl(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    if (condition->ConditionType() == Type_Condition::shield_damage)
    {
        _shieldApplied = false;
        SetShiledWindow(false);
    }
    UpdateBarPosition(_shieldApplied);
}

bool UIBattleCharacterInfoBar_Normal::PageHasIcons(size_t page) const
{
    engine::GameObject* o = page < ConditionPageList.size() ? ConditionPageList[page].Get() : nullptr;
    if (o == nullptr)
        return false;
    for (size_t i = 0; i < o->ChildCount(); ++i)
    {
        engine::GameObject* child = o->GetChild(i);
        // An icon being destroyed can still be among the children, so it is skipped; otherwise a
        // page holding nothing but dying icons would count as filled.
        if (!child->IsDestroyPending() && child->GetComponent<UIBattleConditionIcon>() != nullptr)
            return true;
    }
    return false;
}

// Refills the pages from the front in the order of the live icons. Eight icons put six on page 0
// and two on page 1; with two pages, a thirteenth icon is hidden. A null page entry ends the
// filling as well, because the page index no longer advances.
void UIBattleCharacterInfoBar_Normal::UpdateConditionPage()
{
    size_t page = 0;
    int32_t onPage = 0;
    for (UIBattleConditionIcon* icon : ConditionIcons())
    {
        if (page >= ConditionPageList.size() || !ConditionPageList[page])
        {
            // No page left: the icon is kept but not shown.
            icon->GameObject().SetActive(false);
            continue;
        }
        icon->GameObject().SetParent(ConditionPageList[page].Get());
        icon->GameObject().SetActive(true);
        if (++onPage == MaxConditionPageChild)
        {
            ++page;
            onPage = 0;
        }
    }
    // The index moves on as soon as a page is full, so exactly six icons already turn rotation on,
    // although page 1 is empty and page 0 keeps being chosen. If rotation was already running, the
    // current page and its timer are kept, so a new condition doesn't restart the turn, unless
    // that page has lost its icons.
    if (page == 0)
    {
        _currentConditionPage = 0;
        _rotationCondition = false;
    }
    else if (!_rotationCondition)
    {
        _currentConditionPage = 0;
        _rotationConditionCheckDuration = 0.0f;
        _rotationCondition = true;
    }
    else if (!PageHasIcons(static_cast<size_t>(_currentConditionPage)))
    {
        _currentConditionPage = 0;
    }
    AllOffConditionPage();
    if (static_cast<size_t>(_currentConditionPage) < ConditionPageList.size())
        SetActive(ConditionPageList[static_cast<size_t>(_currentConditionPage)], true);
}

void UIBattleCharacterInfoBar_Normal::AllOffConditionPage()
{
    for (const auto& page : ConditionPageList)
        SetActive(page, false);
}

void UIBattleCharacterInfoBar_Normal::RotationConditionpage()
{
    AllOffConditionPage();
    if (!_rotationCondition || ConditionPageList.empty())
        return;
    ++_currentConditionPage;
    // Pages fill from the front, so the first empty one marks the end. With eight icons on three
    // pages the order is 0, 1, 0, 1.
    if (static_cast<size_t>(_currentConditionPage) >= ConditionPageList.size() ||
        !PageHasIcons(static_cast<size_t>(_currentConditionPage)))
        _currentConditionPage = 0;
    SetActive(ConditionPageList[static_cast<size_t>(_currentConditionPage)], true);
}

void UIBattleCharacterInfoBar_Normal::LateUpdateImpl()
{
    BattleCharacter* unit = _character.Get();
    if (unit == nullptr || unit->IsDead || !_rotationCondition)
        return;
    _rotationConditionCheckDuration += engine::Time::DeltaTime();
    if (_rotationConditionCheckDuration >= ConditionPageChangeIterval)
    {
        RotationConditionpage();
        // The timer restarts from zero and drops any excess, so a long frame of 1.2 seconds turns
        // one page, not two.
        _rotationConditionCheckDuration = 0.0f;
    }
}
