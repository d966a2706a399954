/*
 * Shows one chosen heroine in the machine and plays the slot's effect. Set fills or empties the
 * slot, later count messages reach SetValue through OnMessage, and a click sends out a removal
 * message without emptying the slot itself. _valkyrieData decides whether the slot is filled, and
 * _fxPlay whether its effect is already running. AwakeImpl must have built the animation names
 * before Set first starts the effect.
 */
#include "workshop/UIWorkshopGrinderSlot.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderValkyrieNumber.h"

namespace
{
std::string Numbered(std::string key, int number)
{
    const std::string mark = "{0}";
    if (const size_t at = key.find(mark); at != std::string::npos)
        key.replace(at, mark.size(), std::to_string(number));
    return key;
}
} // namespace

void UIWorkshopGrinderSlot::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Index counts from 0 and the names from 1, so Index 0 gives slot1_idle; a later change of
    // Index would not reach the names.
    _animationName_Idle = Numbered(AnimationKey_Idle, Index + 1);
    _animationName_Start = Numbered(AnimationKey_Start, Index + 1);
}

void UIWorkshopGrinderSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Grinder_UpdateCharacterCount);
}

void UIWorkshopGrinderSlot::Start()
{
    // Each slot's effect sits at the origin of the slots' parent, where the effect skeleton
    // draws every slot's animation at its own place.
    if (auto* fx = SlotFx.Get())
    {
        // A slot at (120, -40) moves its effect to (-120, 40).
        const engine::Vector2 own = engine::ui::RectTransform::Of(GameObject()).AnchoredPosition();
        engine::ui::RectTransform::Of(fx->GameObject()).SetAnchoredPosition({-own.x, -own.y});
    }
    ClearFx();
    if (auto* window = Window.Get())
        window->SetActive(false);
}

void UIWorkshopGrinderSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Workshop_Grinder_UpdateCharacterCount)
        return;
    // The message is not addressed to one slot, so the heroine decides who takes it; the
    // _valkyrieData check keeps an empty slot from matching a message without a heroine.
    if (const auto number = data.As<Msg_LabGrinderValkyrieNumber>();
        number && _valkyrieData && number->ValkyrieData == _valkyrieData)
        SetValue(number->Count);
}

void UIWorkshopGrinderSlot::ClearFx()
{
    if (auto* fx = SlotFx.Get())
    {
        // Clearing the tracks stops the animation but leaves the last pose, hence the reset of
        // bones and slots after it.
        if (auto* state = fx->GetAnimationState())
            state->ClearTracks();
        if (auto* skeleton = fx->GetSkeleton())
        {
            skeleton->SetBonesToSetupPose();
            skeleton->SetSlotsToSetupPose();
        }
    }
    _fxPlay = false;
}

void UIWorkshopGrinderSlot::Set(std::shared_ptr<Data_Character_Valkyrie> valkyrie, int count)
{
    _valkyrieData = std::move(valkyrie);
    if (_valkyrieData)
    {
        if (auto* window = Window.Get())
            window->SetActive(true);
        if (auto* image = TokenImage.Get())
            ui_sprite::Apply(*image, ResourceLoad::GetValkyrieTokenImage(_valkyrieData->ResourceKey().value_or("")));
        // A filled slot given another heroine keeps its running effect; if there is no animation
        // state, _fxPlay stays false and the next Set tries again.
        if (!_fxPlay)
            if (auto* fx = SlotFx.Get(); fx != nullptr && fx->GetAnimationState() != nullptr)
            {
                fx->GetAnimationState()->SetAnimation(0, _animationName_Start, false);
                fx->GetAnimationState()->AddAnimation(0, _animationName_Idle, true, 0.0f);
                _fxPlay = true;
            }
    }
    else
    {
        ClearFx();
        if (auto* window = Window.Get())
            window->SetActive(false);
    }
    // Comes after _valkyrieData is set, because SetValue writes the text only for a filled slot.
    SetValue(count);
}

void UIWorkshopGrinderSlot::SetValue(int count)
{
    _selectedCount = count;
    if (_valkyrieData)
        if (auto* value = Value.Get())
            value->SetText(GameUtil::NumberToText(count));
}

void UIWorkshopGrinderSlot::OnClickImpl()
{
    if (_valkyrieData)
        SendMessage(MessageID::Event_Workshop_Grinder_RemoveCharacter, engine::Payload(_valkyrieData));
}
