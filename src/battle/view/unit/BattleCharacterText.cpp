/*
 * Runs one text from Set to its return to the pool. Set starts the motion and places the text,
 * PrepareDraw follows the unit while Trace is on, and LateUpdate ends it once the motion has
 * played. Place records the unlifted spot in _anchor and SetLift offsets from that.
 */
#include "battle/view/unit/BattleCharacterText.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/view/unit/UIBattleCharacterInfoBar.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Text.h"

void BattleCharacterText::Awake()
{
    SetAnimationActive(false);
}

void BattleCharacterText::SetAnimationActive(bool active)
{
    if (engine::skeleton::Animator* animation = Animation.Get())
        animation->GameObject().SetActive(active);
}

void BattleCharacterText::Set(Type_Text /*textType*/, BattleCharacter* target, const std::string& text,
                              ObjectSpawnPool* pool)
{
    _enable = true;
    _target = target;
    _pool = pool;
    SetAnimationActive(true);
    if (engine::skeleton::Animator* animation = Animation.Get())
        animation->Replay();
    if (engine::ui::Text* label = Text.Get())
        label->SetText(text);
    // A reused text must not start with the lift of its last showing.
    _lift = 0.0f;
    Place();
}

void BattleCharacterText::Place()
{
    BattleCharacter* unit = _target.Get();
    if (unit == nullptr)
        return;
    // A figure without a body bone shows its numbers at the head rather than nowhere.
    auto* spine = StartPos == Type_StartPos::Body ? dynamic_cast<BattleCharacterSpine*>(unit) : nullptr;
    if (spine != nullptr && spine->GetBone(BattleCharacterSpine::Bone_Body) != nullptr)
        UIBattleCharacterInfoBar::PlaceOver(GameObject(), spine->GetBoneWorldPosition(BattleCharacterSpine::Bone_Body));
    else if (engine::GameObject* head = unit->HeadPos.Get())
    {
        UIBattleCharacterInfoBar::PlaceOver(GameObject(), head->Transform().Position());
    }
    else
        return;
    // PlaceOver has just set the unlifted position, so it must be read before SetLift changes it.
    _anchor = GameObject().Transform().Position();
    SetLift(_lift);
}

void BattleCharacterText::SetLift(float lift)
{
    _lift = lift;
    // Measured from the anchor, so lifts replace each other: with y at 200, lift 30 gives 230 and
    // then lift 10 gives 210.
    GameObject().Transform().SetPosition({_anchor.x, _anchor.y + lift, _anchor.z});
}

void BattleCharacterText::PrepareDraw()
{
    if (_enable && Trace)
        Place();
}

void BattleCharacterText::LateUpdate()
{
    if (!_enable)
        return;
    engine::skeleton::Animator* animation = Animation.Get();
    // Without an animator the text ends on its first LateUpdate.
    if (animation != nullptr && animation->GetCurrentAnimatorStateInfo().normalizedTime < 1.0f)
        return;
    _enable = false;
    SetAnimationActive(false);
    if (ObjectSpawnPool* pool = _pool.Get())
        pool->Despawn(&GameObject());
}
