/*
 * Shows a speaker mark at a heroine's head while a short animation plays. A request passes through
 * OnMessage to Set, which opens the window, places the mark and starts the animation; LateUpdate
 * keeps it on the bone until the completion listener calls EndTrackEntryDelegate. The open window
 * doubles as the busy flag, so each way out of Set after opening it must lead to that closing
 * step.
 */
#include "battle/view/hud/UIBattleMegaphone.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/BattleCharacterValkyrie.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"

using ID = MessageID;

void UIBattleMegaphone::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
}

void UIBattleMegaphone::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_ShowMegaphone);
}

void UIBattleMegaphone::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_ShowMegaphone)
        return;
    engine::GameObject* window = Window.Get();
    if (window == nullptr || window->ActiveSelf())
        return;
    auto* heroine = dynamic_cast<BattleCharacterValkyrie*>(BattleCharacter::FromPayload(data));
    if (heroine == nullptr)
        return;
    // A heroine without the head bone is skipped before the window opens, so later requests are
    // not blocked.
    if (engine::skeleton::Bone* bone = heroine->GetBone(BattleCharacterSpine::Bone_Head_Front))
        Set(bone, heroine, true);
}

void UIBattleMegaphone::Set(engine::skeleton::Bone* bone, BattleCharacterSpine* unitElement, bool fixY)
{
    if (bone == nullptr || unitElement == nullptr)
        return;
    _unit = unitElement;
    _bone = true;
    _fixY = fixY;
    _bonePosition = unitElement->GetBoneWorldPosition(BattleCharacterSpine::Bone_Head_Front);
    // The height is taken once. With fixY set, Follow keeps it, and the mark does not bob with the
    // head.
    _boneY = _bonePosition.y;
    if (engine::GameObject* window = Window.Get())
        window->SetActive(true);
    // Places the mark at once, so it does not appear at the last speaker's position. It has to
    // come after the window is shown and the unit set, since Follow returns early without them.
    Follow();
    engine::skeleton::SkeletonGraphic* fx = Fx.Get();
    engine::skeleton::AnimationState* state = fx ? fx->GetAnimationState() : nullptr;
    if (state == nullptr || !state->SetAnimation(0, AnimationName, false))
    {
        // Without the animation the speaker cannot end by itself; it does not show.
        EndTrackEntryDelegate(nullptr);
        return;
    }
    _listener = state->AddCompleteListener(
        [self = engine::Ref<UIBattleMegaphone>(this)](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
            if (self)
                self->EndTrackEntryDelegate(entry);
        });
}

void UIBattleMegaphone::EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>&)
{
    // Also reached when no animation could start; _listener is then 0 and there is nothing to
    // remove.
    if (engine::skeleton::SkeletonGraphic* fx = Fx.Get(); fx && fx->GetAnimationState() && _listener != 0)
        fx->GetAnimationState()->RemoveListener(_listener);
    _listener = 0;
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
    _bone = false;
    _unit = nullptr;
}

void UIBattleMegaphone::LateUpdate()
{
    Follow();
}

void UIBattleMegaphone::Follow()
{
    engine::GameObject* window = Window.Get();
    BattleCharacterSpine* unit = _unit.Get();
    // The unit is held by handle, so if it goes away during the animation, the mark just stays
    // where it was.
    if (!_bone || unit == nullptr || window == nullptr || !window->ActiveSelf())
        return;
    _bonePosition = unit->GetBoneWorldPosition(BattleCharacterSpine::Bone_Head_Front);
    engine::Vector3 position = _bonePosition;
    if (_fixY)
        position.y = _boneY;
    GameObject().Transform().SetPosition(position);
}
