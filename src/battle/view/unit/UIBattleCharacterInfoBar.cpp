/*
 * Ties one bar to one battle unit and keeps it over the unit's head, with its health, icons for
 * timed conditions, awakening points and, for a monster, a preview of its selected cards.
 * SetCharacter binds the unit, and until then messages and updates have no effect here. Messages
 * open and close the windows and change icons, points and cards, while LateUpdate watches health
 * and death and PrepareDraw moves the bar. The number of condition icons decides how high the card
 * preview sits, so a change to the icon list is followed by UpdatePrevCardPos. Derived bars add
 * their own steps through the methods ending in Impl.
 */
#include "battle/view/unit/UIBattleCharacterInfoBar.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterCondition_Duration.h"
#include "battle/CharacterCondition_Shield.h"
#include "battle/CharacterGroupID.h"
#include "battle/cards/WorldAnchor.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/view/unit/UIBattleConditionIcon.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "resources/ResourceLoad.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/Data_Card.h"
#include "ui/UISprite.h"

using ID = MessageID;

namespace
{

// Gives null for a null or childless object, so callers can test the result once.
engine::GameObject* FirstChild(engine::GameObject* object)
{
    return object != nullptr && object->ChildCount() > 0 ? object->GetChild(0) : nullptr;
}

} // namespace

// An element that is unset or destroyed gives the zero position.
engine::Vector2 UIBattleCharacterInfoBar::LocalPosition(const engine::Ref<engine::GameObject>& element)
{
    engine::GameObject* o = element.Get();
    return o != nullptr ? engine::ui::RectTransform::Of(*o).AnchoredPosition() : engine::Vector2{};
}

void UIBattleCharacterInfoBar::SetLocalPosition(const engine::Ref<engine::GameObject>& element,
                                                engine::Vector2 position)
{
    if (engine::GameObject* o = element.Get())
        engine::ui::RectTransform::Of(*o).SetAnchoredPosition(position);
}

// Does nothing for an element that is unset or already destroyed. Bars may therefore leave out
// parts, and the delayed calls below may run after their object has gone.
void UIBattleCharacterInfoBar::SetActive(const engine::Ref<engine::GameObject>& element, bool active)
{
    if (engine::GameObject* o = element.Get())
        o->SetActive(active);
}

// Makes the target the bar that later health changes go to. It first takes on the fill the other
// bar shows, so the switch causes no jump. A null target leaves the current bar in charge.
void UIBattleCharacterInfoBar::TakeOverHpBar(UIBattleHpBar* target, const UIBattleHpBar* other)
{
    if (target == nullptr)
        return;
    if (other != nullptr)
        target->Set(other->FillAmount());
    _currentHpBar = target;
}

void UIBattleCharacterInfoBar::DrawShield(UIBattleHpBar* shieldBar,
                                          const std::shared_ptr<CharacterCondition_Base>& condition) const
{
    auto shield = std::dynamic_pointer_cast<CharacterCondition_Shield>(condition);
    // Condition messages reach each bar, so shields of other units are dropped here. A maximum of
    // 0 is dropped too, as it would be the divisor below.
    if (!shield || shieldBar == nullptr || shield->Target() != _character.Get() || shield->ShieldMaxHp() == 0)
        return;
    // Both values are cast before dividing, so 30 of 120 gives 0.25 and not a whole number.
    shieldBar->SetRate(static_cast<float>(shield->ShieldHp()) / static_cast<float>(shield->ShieldMaxHp()));
}

// Leaves out icons whose objects were destroyed, so the result can be shorter than the stored
// list.
std::vector<UIBattleConditionIcon*> UIBattleCharacterInfoBar::ConditionIcons() const
{
    std::vector<UIBattleConditionIcon*> icons;
    for (const auto& icon : _conditionIconList)
        if (UIBattleConditionIcon* i = icon.Get())
            icons.push_back(i);
    return icons;
}

void UIBattleCharacterInfoBar::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetActive(BarWindow, false);
    SetActive(SkillGageWindow, false);
    SetActive(FullGageFx, false);
    // Remembers where the card preview rests. UpdatePrevCardPos adds the height of the icon rows
    // to this position and not to the current one, so repeated calls do not add up.
    _prevCardsLocalPosition = LocalPosition(PrevCardsTransform);
}

// Each id listed here has its case in OnMessage. A new message needs both, since an id without a
// case falls through to the default and is ignored.
void UIBattleCharacterInfoBar::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_ConditionAppy, ID::Event_Battle_ConditionUnapplied,
                  ID::Event_Battle_ChangedAwakePoint, ID::Event_Battle_SkillAwakenActionBegin,
                  ID::Event_Battle_SkillAwakenActionEnd, ID::Call_Battle_ShowCharacterInfoBar,
                  ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Call_Battle_ShowValkyrieInfoBar,
                  ID::Event_Battle_StagePhaseEnd, ID::Event_Battle_MonsterSelectionCard,
                  ID::Event_Battle_RemoveMonsterSlotCard, ID::Event_Battle_MonsterSkillCardLevelUpDown,
                  ID::Call_Battle_RemoveAllReadyCards})
        AddListener(id);
}

// The bar stays where it is if it is not fixed to the head, or if the unit or its head is gone.
void UIBattleCharacterInfoBar::FollowHead()
{
    BattleCharacter* unit = _character.Get();
    if (!_headFixed || unit == nullptr)
        return;
    engine::GameObject* head = unit->HeadPos.Get();
    if (head == nullptr)
        return;
    PlaceOver(GameObject(), head->Transform().Position());
}

void UIBattleCharacterInfoBar::PlaceOver(engine::GameObject& element, engine::Vector3 world)
{
    PlaceOverWorldPoint(element, world);
}

void UIBattleCharacterInfoBar::SetCharacter(BattleCharacter* character)
{
    _character = character;
    if (character == nullptr)
        return;
    // Health is recorded and drawn at once, so the next LateUpdate sees no change. The bar's
    // window is not opened here; that waits for one of the show messages.
    _checkHP = character->CurrentHp();
    if (UIBattleHpBar* bar = _currentHpBar.Get())
        bar->SetRate(character->CurrentHpRate());
    SetActive(SkillGageWindow, true);
    FollowHead();
    SetCharacterImpl(character);
}

// Turning this off hides the conditions but does not close BarWindow. It only keeps the later show
// messages from opening it.
void UIBattleCharacterInfoBar::SetEnableHpAndCondition(bool enable)
{
    _enableHpAndCondition = enable;
    SetActive(ConditionWindow, enable);
    if (enable && PrevCardsTransform)
    {
        // The preview takes the height of the condition window and keeps its own x. This becomes
        // the new base from which UpdatePrevCardPos counts rows.
        _prevCardsLocalPosition.y = LocalPosition(ConditionWindow).y;
        SetLocalPosition(PrevCardsTransform, _prevCardsLocalPosition);
    }
}

void UIBattleCharacterInfoBar::LateUpdate()
{
    MessageListener::LateUpdate();
    BattleCharacter* unit = _character.Get();
    if (unit == nullptr)
        return;
    // A dead unit takes its bar along without any message. The window is closed as well, so
    // nothing of it shows while the object is on its way out.
    if (unit->IsDead)
    {
        if (UIBattleHpBar* bar = _currentHpBar.Get())
            bar->Destory();
        SetActive(BarWindow, false);
        GameObject().Destroy();
    }
    else if (unit->CurrentHp() != _checkHP)
    {
        // The rate is sent only when health differs from the last value seen, not on each frame.
        _checkHP = unit->CurrentHp();
        if (UIBattleHpBar* bar = _currentHpBar.Get())
            bar->SetRate(unit->CurrentHpRate());
    }
    // This runs in the frame of the unit's death too, after Destroy has been called on the object,
    // so a derived bar must be able to cope with that.
    LateUpdateImpl();
}

void UIBattleCharacterInfoBar::PrepareDraw() { FollowHead(); }

void UIBattleCharacterInfoBar::ShowBar()
{
    if (_enableHpAndCondition)
        SetActive(BarWindow, true);
    // The card preview comes back even when health and conditions are switched off.
    SetActive(PrevCardsTransform, true);
}

bool UIBattleCharacterInfoBar::IsBoundMonster() const
{
    const BattleCharacter* unit = _character.Get();
    return unit != nullptr && unit->GroupID == CharacterGroupID::Monster;
}

void UIBattleCharacterInfoBar::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    BattleCharacter* unit = _character.Get();
    if (unit == nullptr)
        return;
    switch (msgID)
    {
    case ID::Event_Battle_SkillAwakenActionBegin:
        SetActive(BarWindow, false);
        SetActive(PrevCardsTransform, false);
        break;
    case ID::Event_Battle_SkillAwakenActionEnd:
    case ID::Call_Battle_ShowCharacterInfoBar:
    case ID::Event_Battle_AllMonsterAearDirectionEnd: ShowBar(); break;
    case ID::Call_Battle_ShowValkyrieInfoBar:
        // The message names one unit, so only that unit's bar opens.
        if (BattleCharacter::FromPayload(data) == unit && _enableHpAndCondition)
        {
            SetActive(BarWindow, true);
            if (UIBattleHpBar* bar = _currentHpBar.Get())
                bar->SetRate(unit->CurrentHpRate());
        }
        break;
    case ID::Event_Battle_StagePhaseEnd: SetActive(BarWindow, false); break;
    case ID::Event_Battle_ConditionAppy: ConditionAppy(data.As<CharacterCondition_Base>()); break;
    case ID::Event_Battle_ConditionUnapplied: ConditionUnapplied(data.As<CharacterCondition_Base>()); break;
    case ID::Event_Battle_ChangedAwakePoint: ChangedAwakePoint(data); break;
    case ID::Event_Battle_MonsterSelectionCard:
    case ID::Event_Battle_RemoveMonsterSlotCard:
        // Without a preview the cards are not even recorded, as nothing would show them.
        if (!PrevCardsTransform)
            break;
        if (auto card = data.As<Data_Card>(); card && IsBoundMonster() && card->Character.Get() == unit)
        {
            if (msgID == ID::Event_Battle_MonsterSelectionCard)
                _selectionCards.push_back(card);
            else if (auto it = std::find(_selectionCards.begin(), _selectionCards.end(), card);
                     it != _selectionCards.end())
                _selectionCards.erase(it);
            UpdatePrevCard(false, false);
        }
        break;
    case ID::Event_Battle_MonsterSkillCardLevelUpDown:
        if (!PrevCardsTransform)
            break;
        if (auto change = data.As<Msg_BattleSkillCardLevelUpDown>();
            change && IsBoundMonster() && change->Character.Get() == unit)
            UpdatePrevCard(true, change->AddLevel > 0);
        break;
    case ID::Call_Battle_RemoveAllReadyCards:
        // The message is not matched against a unit, so the bars of all bound monsters drop their
        // cards.
        if (PrevCardsTransform && IsBoundMonster())
        {
            _selectionCards.clear();
            UpdatePrevCard(false, false);
        }
        break;
    default: break;
    }
}

void UIBattleCharacterInfoBar::ConditionAppy(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    // The cast gives null for a condition that has no duration, and such a condition gets no icon.
    // ConditionAppyImpl runs only when an icon was really added.
    auto timed = std::dynamic_pointer_cast<CharacterCondition_Duration>(condition);
    // Unlimited conditions (no positive turn count), sub-conditions, switches and conditions
    // without a picture get no icon.
    if (!timed || timed->IsSubCondition() || timed->IsSwitchType() || timed->ConditionIconName().empty() ||
        timed->Target() != _character.Get() || timed->Turn() <= 0)
        return;
    engine::GameObject* parent = ConditionWindow.Get();
    engine::GameObject* object = engine::Templates::Instantiate(ConditionIconObject, parent);
    UIBattleConditionIcon* icon = object != nullptr ? object->GetComponent<UIBattleConditionIcon>() : nullptr;
    // An object made from a template without the icon component is destroyed again, so it does not
    // stay behind in the window.
    if (icon == nullptr)
    {
        if (object != nullptr)
            object->Destroy();
        return;
    }
    icon->Set(timed);
    // The icon must be in the list before the next two calls, which lay out the pages and count
    // the rows from it.
    _conditionIconList.emplace_back(icon);
    UpdateConditionPage();
    UpdatePrevCardPos();
    ConditionAppyImpl(condition);
}

void UIBattleCharacterInfoBar::ConditionUnapplied(const std::shared_ptr<CharacterCondition_Base>& condition)
{
    auto timed = std::dynamic_pointer_cast<CharacterCondition_Duration>(condition);
    // Turn count and picture are not tested here, unlike in ConditionAppy. A condition whose turns
    // have run down to 0 must still find its icon and remove it.
    if (!timed || timed->IsSubCondition() || timed->IsSwitchType() || timed->Target() != _character.Get())
        return;
    // Icons destroyed with their objects drop out of the list here too.
    std::erase_if(_conditionIconList, [](const engine::Ref<UIBattleConditionIcon>& icon) { return !icon; });
    auto it = std::find_if(_conditionIconList.begin(), _conditionIconList.end(),
                           [&timed](const engine::Ref<UIBattleConditionIcon>& icon) {
                               return icon->Condition() == timed;
                           });
    if (it != _conditionIconList.end())
    {
        (*it)->GameObject().Destroy();
        // Off its page at once, so the pages are laid out without it this frame.
        (*it)->GameObject().SetActive(false);
        _conditionIconList.erase(it);
    }
    // This runs even if the condition had no icon, so a derived bar hears of each timed condition
    // of its unit that ends, apart from sub-conditions and switches.
    ConditionUnappliedImpl(condition);
    UpdateConditionPage();
    UpdatePrevCardPos();
}

void UIBattleCharacterInfoBar::ChangedAwakePoint(const engine::Payload& data)
{
    auto change = data.As<Msg_BattleChangedAwakePoint>();
    engine::GameObject* window = SkillGageWindow.Get();
    BattleCharacter* unit = _character.Get();
    if (!change || window == nullptr || !window->ActiveSelf() || change->Target.Get() != unit)
        return;
    engine::GameObject* gauge = SkillGage.Get();
    const size_t slots = gauge != nullptr ? gauge->ChildCount() : 0;
    // A negative maximum is raised to 0 first; converted as it is, it would turn into a huge
    // unsigned number.
    const size_t maxPoints = static_cast<size_t>(std::max(unit->MaxAwakenGage(), 0));
    // Visits the points up to the unit's maximum or the number of slots, whichever is smaller.
    // With a maximum of 5 and 3 slots that is 0, 1 and 2. A slot without a child is skipped.
    const auto points = [&](auto&& each) {
        for (size_t i = 0; i < maxPoints && i < slots; ++i)
            if (engine::GameObject* point = FirstChild(gauge->GetChild(i)))
                each(i, *point);
    };
    points([&](size_t i, engine::GameObject& point) {
        // With AfterAwakePoint at 3, points 0 to 2 are lit and the rest go dark. The signed
        // comparison also makes all points dark for a negative value.
        if (static_cast<int64_t>(i) >= change->AfterAwakePoint)
        {
            point.SetActive(false);
            return;
        }
        // A point that was lit before is left alone, so only newly gained points flash.
        if (point.ActiveSelf())
            return;
        point.SetActive(true);
        if (engine::GameObject* flash = FirstChild(&point))
        {
            flash->SetActive(true);
            engine::tween::DelayedCall(
                PointFlashDuration,
                [ref = engine::Ref<engine::GameObject>(flash)] { SetActive(ref, false); }, true);
        }
    });
    SetActive(FullGageFx, change->Full);
    if (change->Full)
        engine::tween::DelayedCall(FullGageFxDuration, [ref = FullGageFx] { SetActive(ref, false); }, true);
    const engine::Color tint = change->Full ? FullSkillGageColor : NomalSkillGageColor;
    // Dark points are tinted too, so the tint covers the whole gauge and not just its lit part.
    points([&](size_t, engine::GameObject& point) {
        if (auto* image = point.GetComponent<engine::ui::Image>())
            image->SetColor(tint);
    });
}

// Child i of the preview shows card i. Children beyond the last card are hidden, and cards beyond
// the last child are not shown.
void UIBattleCharacterInfoBar::UpdatePrevCard(bool rankUpAndDownAction, bool rankUp)
{
    engine::GameObject* preview = PrevCardsTransform.Get();
    if (preview == nullptr)
        return;
    for (size_t i = 0; i < preview->ChildCount(); ++i)
    {
        engine::GameObject* child = preview->GetChild(i);
        if (i >= _selectionCards.size())
        {
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        const auto& card = _selectionCards[i];
        if (auto* image = child->GetComponent<engine::ui::Image>())
        {
            // The icon depends on the card's current rank, so a change of level goes through this
            // method as well.
            const auto icon = GameUtil::GetCardAttributionToCardIconName(card->SkillAttribution(), card->Rank);
            ui_sprite::Apply(*image, ResourceLoad::GetIcon(icon.value_or(std::string())));
        }
        if (!rankUpAndDownAction)
            continue;
        // When the level has changed, an effect and a sound are sent for each card shown.
        auto fx = std::make_shared<Msg_BattleFX>();
        fx->FXName = rankUp ? "fx_ui_ingame_cardgrade_up" : "fx_ui_ingame_cardgrade_down";
        fx->LocalScale = {0.3f, 0.3f, 0.3f};
        fx->Parent = child;
        SendMessage(ID::Call_Battle_SpawnFx, engine::Payload(fx));
        SendMessage(ID::Call_Audio_PlayFX,
                    engine::Payload(rankUp ? Audio::cd_sound_ui_skill_rank_up : Audio::cd_sound_ui_skill_rank_down));
    }
}

void UIBattleCharacterInfoBar::UpdatePrevCardPos()
{
    // With health and conditions switched off the condition window is hidden, so the preview needs
    // no room for its icons.
    if (!PrevCardsTransform || !_enableHpAndCondition)
        return;
    const auto n = static_cast<int32_t>(ConditionIcons().size());
    engine::Vector2 position = _prevCardsLocalPosition;
    if (n >= 1)
        position.y += static_cast<float>((n - 1) / ConditionColPerLine + 1) * ConditionHeight;
    SetLocalPosition(PrevCardsTransform, position);
}
