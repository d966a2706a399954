/*
 * Draws one heroine on a formation board and walks her to a new place when her position changes.
 * Set places the slot, then hands the heroine to SetCharacterInfo, which fills the texts and
 * reloads the figure only when it has to. The slot keeps the record it was last given, and the
 * leader control sends that record out as the new leader. Intersects works from the collider that
 * Start looks up.
 */
#include "team/UITeamEditorFormationSlot.h"

#include "ui/kit/Helpers.h"

#include <cmath>
#include <string>

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonSDImage.h"

// A board slot --------------------------------------------------------------------------------

void UITeamEditorFormationSlot::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (auto* change = LeaderChange.Get())
        _leaderChangePosY = std::fabs(change->Transform().LocalPosition().y);
    kit::Show(InfoBar, false);
}

void UITeamEditorFormationSlot::Start()
{
    MessageListener::Start();
    // Intersects returns false until this lookup has run, because it needs the cached collider.
    _collider = GameObject().GetComponent<engine::BoxCollider2D>();
    kit::Show(LeaderChange, false);
}

void UITeamEditorFormationSlot::OnDestroyImpl()
{
    // The tween drives this object's transform, so it is stopped before the base class tears down.
    _move.Kill();
    MessageListener::OnDestroyImpl();
}

void UITeamEditorFormationSlot::Set(int32_t index, const std::shared_ptr<SlotInfo>& characterInfo,
                                    float localpostion_x, float localpostion_y, float infoPos_x, float infoPos_y,
                                    bool ani)
{
    Index = index;
    if (auto* bar = InfoBar.Get())
        bar->Transform().SetLocalPosition({infoPos_x, infoPos_y, 0.0f});
    auto& transform = GameObject().Transform();
    const engine::Vector3 target{localpostion_x, localpostion_y, 0.0f};
    const engine::Vector3 now = transform.LocalPosition();
    const float distance = std::hypot(now.x - target.x, now.y - target.y);
    // Short moves jump, and the threshold itself still counts as short: from (0, 0) to (6, 8) is
    // exactly 10 and jumps, while (30, 40) is 50 away and walks. Every walk lasts MoveDuration, so
    // a longer one is faster.
    if (ani && distance > MoveThreshold)
    {
        _move.Kill();
        auto* sd = SDRenderTexture.Get();
        if (sd)
        {
            // The figure is flipped for a walk to the left; the completion callback turns it back.
            sd->SetFlip(target.x < now.x);
            sd->SetAnimation("Run", true);
        }
        // The callback holds a Ref and tests it, because the figure may be gone by the time the
        // walk ends.
        engine::Ref<UICommonSDImage> figure(sd);
        _move = engine::tween::LocalMove(transform, target, MoveDuration)
                    .OnComplete(
                        [figure]
                        {
                            if (auto* f = figure.Get())
                            {
                                f->SetFlip(false);
                                f->SetAnimation("Stand", true);
                            }
                        });
    }
    else
        transform.SetLocalPosition(target);
    SetCharacterInfo(characterInfo);
}

void UITeamEditorFormationSlot::SetCharacterInfo(const std::shared_ptr<SlotInfo>& characterInfo)
{
    kit::Show(LeaderChange, false);
    const auto* character = characterInfo ? characterInfo->CharacterInfo.get() : nullptr;
    // A heroine without ValkyrieData counts as no heroine. The record is stored all the same, so
    // CharacterInfo() returns what was last set.
    if (!character || !character->ValkyrieData)
    {
        RemoveSDCharacter();
        _characterInfo = characterInfo;
        return;
    }
    const auto& heroine = *character->ValkyrieData;
    kit::Show(LeaderMark, character->Leader);
    if (auto* level = Level.Get())
        level->GameObject().SetActive(!character->Leader);
    const std::string level = "Lv " + std::to_string(heroine.Level);
    kit::SetText(Level, level);
    kit::SetText(LeaderLevel, level);
    kit::SetText(Power, GameUtil::ToPowerText(heroine.Power));
    auto* sd = SDRenderTexture.Get();
    // This test must come before _characterInfo is replaced below; after that it would compare the
    // new heroine with herself.
    const bool same = _characterInfo && _characterInfo->CharacterInfo.get() == character && sd && !sd->IsEmpty();
    if (!same && sd)
    {
        sd->RemoveSDCharacter();
        sd->SetSDCharacter(Index, heroine.SDResourceName().value_or(""), heroine.SDSubResourceName1().value_or(""),
                           heroine.SDSubResourceName2().value_or(""), heroine.Skin);
    }
    kit::Show(InfoBar, true);
    _characterInfo = characterInfo;
}

void UITeamEditorFormationSlot::SetOrder(int index)
{
    GameObject().SetSiblingIndex(index);
}

void UITeamEditorFormationSlot::RemoveSDCharacter()
{
    kit::Show(InfoBar, false);
    if (auto* sd = SDRenderTexture.Get())
        sd->RemoveSDCharacter();
}

bool UITeamEditorFormationSlot::Intersects(const engine::Rect& bounds) const
{
    const auto* collider = _collider.Get();
    if (!GameObject().ActiveInHierarchy() || !collider)
        return false;
    // Both boxes lie in the screen plane already: only x and y are compared.
    const engine::Rect own = collider->Bounds();
    // Touching edges count as a hit: x spans 0 to 10 and 10 to 20 meet.
    return own.x <= bounds.x + bounds.width && bounds.x <= own.x + own.width && own.y <= bounds.y + bounds.height &&
           bounds.y <= own.y + own.height;
}

void UITeamEditorFormationSlot::OnPress()
{
    _checkDragTime = 0.0f;
    _dragModeCheck = true;
    _dragMode = false;
}

void UITeamEditorFormationSlot::OnClickLeaderChange()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // An active mark means she already leads, so nothing is sent; the control closes either way.
    if (auto* mark = LeaderMark.Get(); mark && !mark->ActiveSelf() && _characterInfo)
        SendMessage(MessageID::Event_Team_ChangedLeader, engine::Payload(_characterInfo));
    kit::Show(LeaderChange, false);
}
