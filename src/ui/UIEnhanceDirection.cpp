/*
 * Runs the production from request to result. A play message locks input, dresses the two effect
 * layers and starts the animation; the front layer's complete listener then swaps the layers for
 * the popup, and a routine fills the panel one frame later before releasing input. The request is
 * kept in `_currentData` across those steps. The helpers in `enhance_result` hold no state and
 * take the parts they work on as arguments.
 */
#include "ui/UIEnhanceDirection.h"

#include <string>
#include <string_view>

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Equipment.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIWorkshopAffiliationRune.h"

namespace
{
using Kind = Msg_EnhanceDirection::Type;

// `if constexpr` discards the branch that doesn't fit: a `GameObject` is switched directly, a
// component through the object it sits on. A null reference is skipped, so callers needn't test
// first.
template <class C> void SetShown(const engine::Ref<C>& ref, bool shown)
{
    if constexpr (std::is_same_v<C, engine::GameObject>)
    {
        if (ref)
            ref->SetActive(shown);
    }
    else if (ref)
        ref->GameObject().SetActive(shown);
}

std::string_view ResultKey(Kind kind, bool succeed)
{
    switch (kind)
    {
    case Kind::Equipment: return succeed ? "ui_enhance_succeed" : "ui_enhance_failed";
    case Kind::Enchant: return succeed ? "ui_enchant_succeed" : "ui_enchant_failed";
    case Kind::AffiliationRune: return succeed ? "ui_runestudy_succeed" : "ui_runestudy_failed";
    }
    // Reached only by a value outside the enumerators, which yields an empty key.
    return {};
}
} // namespace

namespace enhance_result
{

void Fill(MessageListener& sender, const Msg_EnhanceDirection& request, const Panel& panel)
{
    if (request.EnhanceType == Kind::AffiliationRune)
    {
        // A payload that holds no rune leaves the rune and the name as they were, while the
        // effect, sound and sentence below are still applied.
        if (auto rune = request.AffiliationRune.As<Data_Affiliation::Rune>())
        {
            if (panel.rune)
            {
                // The second argument forces the normal frame. A success passes false, so a rune
                // at its maximum level may show the maximum frame.
                panel.rune->Set(*rune, !request.Succeed);
                panel.rune->GameObject().SetActive(true);
            }
            if (panel.itemName)
                panel.itemName->SetText(GameUtil::GetStatName(rune->Attribution()) + " +" +
                                        GameUtil::ToStatValueString(rune->Attribution(), rune->Stat(), true));
        }
    }
    else
    {
        if (panel.equipmentSlot)
        {
            panel.equipmentSlot->SetInfo(request.Equipment);
            panel.equipmentSlot->GameObject().SetActive(true);
        }
        // A request without a piece clears the name, so no earlier one stays on the panel.
        if (panel.itemName)
            panel.itemName->SetText(request.Equipment ? request.Equipment->Name() : std::string());
    }
    if (engine::GameObject* fx = request.Succeed ? panel.succeedFx : panel.failFx)
        fx->SetActive(true);
    sender.SendMessageImmediate(MessageID::Call_Audio_PlayFX,
                                request.Succeed ? Audio::ui_effect_upgrade_success : Audio::ui_effect_upgrade_fail);
    if (panel.resultText)
        panel.resultText->SetText(TextManager::Instance().GetText(ResultKey(request.EnhanceType, request.Succeed)));
}


bool DressLayers(const Msg_EnhanceDirection& play, engine::skeleton::SkeletonGraphic* front,
                 engine::skeleton::SkeletonGraphic* back, UIWorkshopAffiliationRune* rune)
{
    const bool isRune = play.EnhanceType == Kind::AffiliationRune;
    const char* skin = isRune                                  ? UIEnhanceDirection::Skin_Affiliation
                       : play.EnhanceType == Kind::Enchant ? UIEnhanceDirection::Skin_Enchant
                                                               : UIEnhanceDirection::Skin_Equipment;
    for (engine::skeleton::SkeletonGraphic* layer : {front, back})
        if (layer != nullptr)
        {
            // `OnAnimationComplete` hides both layers at the end of a play, so each new play has
            // to switch them on again.
            layer->GameObject().SetActive(true);
            layer->SetSkin(skin);
        }
    if (!isRune)
        return false;
    // Missing rune data or a missing widget only skips the picture. The result is still true,
    // which keeps the caller from showing the equipment slot for a rune research.
    if (auto runeData = play.AffiliationRune.As<Data_Affiliation::Rune>(); runeData && rune != nullptr)
    {
        rune->Set(*runeData, true);
        rune->GameObject().SetActive(true);
    }
    return true;
}

} // namespace enhance_result

void UIEnhanceDirection::AwakeImpl() { MessageListener::AwakeImpl(); }

void UIEnhanceDirection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_EnhanceDirection_Play);
}

void UIEnhanceDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A play message whose payload is of another type is ignored before input is locked.
    if (msgID == MessageID::Call_EnhanceDirection_Play)
        if (auto request = data.As<Msg_EnhanceDirection>())
            Play(std::move(request));
}

void UIEnhanceDirection::Play(std::shared_ptr<Msg_EnhanceDirection> data)
{
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    // Shared ownership keeps the request alive until `ShowResult` reads it, long after the message
    // has been delivered.
    _currentData = std::move(data);
    const Msg_EnhanceDirection& request = *_currentData;
    // `DressLayers` stands first because it must run for its side effects even when there is no
    // equipment slot; the slot is filled only when it returns false.
    if (!enhance_result::DressLayers(request, Front.Get(), Back.Get(), DirectionAffiliationRune.Get()) &&
        DirectionEquipmentSlot)
    {
        DirectionEquipmentSlot->SetInfo(request.Equipment);
        SetShown(DirectionEquipmentSlot, true);
    }

    engine::skeleton::AnimationState* front = Front ? Front->GetAnimationState() : nullptr;
    if (front == nullptr)
        return;
    // One listener for the popup's life: a second play must not fill the result twice.
    if (_completeListener < 0)
    {
        engine::Ref<UIEnhanceDirection> self(this);
        _completeListener = front->AddCompleteListener(
            [self](const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
            {
                if (self && entry)
                    self->OnAnimationComplete(entry->AnimationName());
            });
    }
    if (request.Succeed)
    {
        // "Success" is queued behind "Idle" on the same track, so the listener hears two
        // completions: the first is filtered out by name and the second opens the result.
        front->SetAnimation(0, Animation_Idle, false);
        front->AddAnimation(0, Animation_Succeed, false, 0.0f);
    }
    else
    {
        if (engine::skeleton::AnimationState* back = Back ? Back->GetAnimationState() : nullptr)
            back->SetAnimation(0, Animation_Idle, false);
        // On an empty track the queued "Fail" becomes current at once, so the front layer shows no
        // "Idle" before it.
        front->AddAnimation(0, Animation_Fail, false, 0.0f);
    }
}

void UIEnhanceDirection::OnAnimationComplete(const std::string& animationName)
{
    // The listener reports every completed animation on the front layer; without this filter the
    // end of "Idle" would open the popup before "Success" had played.
    if (animationName != Animation_Succeed && animationName != Animation_Fail)
        return;
    // Both widgets are hidden whatever the kind was, so neither is left over for a next play of
    // another kind.
    SetShown(DirectionEquipmentSlot, false);
    SetShown(DirectionAffiliationRune, false);
    SetShown(Back, false);
    SetShown(Front, false);
    SetShown(Popup, true);
    StartRoutine(ShowResult());
}

engine::Routine UIEnhanceDirection::ShowResult()
{
    co_await engine::NextFrame();
    if (!_currentData)
        co_return;
    enhance_result::Fill(*this, *_currentData,
                         {EquipmentSlot.Get(), AffiliationRune.Get(), SucceedFx.Get(), FailFx.Get(), ItemName.Get(),
                          ResultText.Get()});
    // Sent only after the panel is filled, with the unlock ahead of the end event.
    SendMessage(MessageID::Call_InputEvent_Unlock);
    SendMessage(MessageID::Event_EnhanceDirection_End);
}

// Needs no unlock of its own, as `ShowResult` has already sent it.
void UIEnhanceDirection_Button_Close::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
