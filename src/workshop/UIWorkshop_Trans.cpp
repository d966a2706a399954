/*
 * Runs the transcendence tab from choosing a heroine to showing the result. A choice fills the
 * card, stats, material counts and the button state; the button then opens a confirmation popup
 * with the chosen ID. The server's response locks input and starts two figures: the back one ends
 * the sequence, and the front one's event opens a grade popup for SR and SSR. A delayed guard ends
 * the sequence if the back figure does not. The playing flag makes the sequence start and end
 * once, and the end of the grade popup triggers the reveal.
 */
#include "workshop/UIWorkshop_Trans.h"

#include <string>

#include <date/date.h>

#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/WindowUIName.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesUpgrade.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/HeroineGrowthCost.h"
#include "tables/Table_Transcendence.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonSDImage.h"
#include "workshop/UIWorkshop_Trans_Character_List.h"
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"
#include "workshop/UIWorkshop_Trans_Parts.h"
#include "workshop/UIWorkshop_Trans_Stat_Slot.h"

namespace
{
// The card shows the transcended heroine this long after the figures start.
constexpr float SlotRedrawDelay = 0.5f;

// Gives 1 to 31 and changes at midnight UTC, not local midnight: 23:59 UTC on the 2nd gives 2, a
// minute later 3. The date library converts a day only to unsigned, and only explicitly, hence the
// two casts.
int32_t UtcDayOfMonthNow()
{
    const auto day = date::floor<date::days>(engine::Time::UtcNow());
    return static_cast<int32_t>(static_cast<unsigned>(date::year_month_day(day).day()));
}

// Writes held and needed amounts as one text. Holding exactly the need is enough: 5 of 5 keeps the
// original colour, 4 of 5 takes the shortage colour. The colour is set either way, since the label
// may still carry the one from the previous heroine.
void WriteCount(const engine::Ref<engine::ui::Text>& label, int32_t held, int32_t need, engine::Color origin)
{
    if (auto* text = label.Get())
    {
        text->SetText(GameUtil::NumberToText(held) + " / " + GameUtil::NumberToText(need));
        text->SetColor(held < need ? TransShortColor : origin);
    }
}
} // namespace

// The cost depends on the grade she started from as well as the current one, so two heroines of
// equal grade can have different rows. Callers must be ready for null.
std::shared_ptr<const Table_Transcendence> UIWorkshop_Trans::CostRow(const Data_Character_Valkyrie& valkyrie)
{
    return growth_cost::TranscendenceOf(static_cast<int32_t>(valkyrie.OriginGrade()),
                                        static_cast<int32_t>(valkyrie.Grade()));
}

void UIWorkshop_Trans::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::SetText(ValkyrieName, kit::Text(ChooseTextKey));
    if (auto* slot = CharacterSlot.Get())
        slot->SetBlank();
    // Taken before any count is written. Read later, it could pick up the shortage colour and keep
    // it as the normal one.
    if (auto* count = Advancement_Gemstone_Count.Get())
        _originColor = count->GetColor();
    // Seeing the tab puts the transcendence warning mark away for the rest of the UTC day.
    SaveManager::SetInt(SaveManager::Key::Notice_HeroUpgrade, UtcDayOfMonthNow());
    SendMessage(MessageID::Call_ContentWarningNotice_Update);
}

void UIWorkshop_Trans::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Trans_OnClick_Character,
                         MessageID::Request_Workshop_Trans_OnClick_TransButton, MessageID::Response_Net_Packet,
                         MessageID::Call_Workshop_Trans_GradeChange_Animation_End})
        AddListener(id);
}

void UIWorkshop_Trans::OnDestroyImpl()
{
    // Both delayed calls are stopped before the base tears down, so neither fires for a tab that
    // is going away.
    _slotRedraw.Kill();
    _guard.Kill();
    UIBase::OnDestroyImpl();
}

void UIWorkshop_Trans::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    ShowCountsWithoutHeroine();
}

void UIWorkshop_Trans::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    // Only the first update after a finished transcendence redraws the counts. At other times a
    // redraw would replace the held and needed amounts of a chosen heroine with bare totals.
    if (!_isUpdate)
        return;
    ShowCountsWithoutHeroine();
    _isUpdate = false;
}

void UIWorkshop_Trans::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Trans_OnClick_Character:
        if (const auto info = data.As<UIWorkshop_Trans_Character_List_Item::SlotInfo>(); info && info->valkyrie)
            Choose(info->valkyrie);
        break;
    case MessageID::Request_Workshop_Trans_OnClick_TransButton:
        Confirm();
        break;
    case MessageID::Response_Net_Packet:
        // Responses to other packets come under the same message, and a packet may carry no
        // response data; neither starts the animation.
        if (const auto packet = data.As<Network::Packet_HeroesUpgrade>())
            if (const auto response = packet->ResponseData())
                StartAnimation(response->hero);
        break;
    case MessageID::Call_Workshop_Trans_GradeChange_Animation_End:
        Reveal();
        break;
    default:
        break;
    }
}

// The caller has checked that the heroine is not null. Her name, card and figure are filled first,
// since they need neither the cost row nor the user data.
void UIWorkshop_Trans::Choose(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    const Data_Character_Valkyrie& v = *valkyrie;
    for (const auto& slot : Stat_Slots)
        if (auto* s = slot.Get())
            s->Set(v);
    kit::SetText(ValkyrieName, v.Name());
    _selectedID = v.ID();
    DrawSlot(valkyrie);
    if (auto* sd = SDImage.Get())
        sd->SetSDCharacter(v.ID(), v.SDResourceName().value_or(""), v.SDSubResourceName1().value_or(""),
                           v.SDSubResourceName2().value_or(""), v.Skin);
    const auto row = CostRow(v);
    if (!row || !_userData)
        return;
    // The gemstones on the first label, the tokens on the second, as the step's materials list them.
    const engine::Ref<engine::ui::Text>* labels[] = {&Advancement_Gemstone_Count, &Normal_Makekit_Count};
    bool enough = true;
    // Indexes the two labels without a bound check, so the step's material list must hold no more
    // than two entries.
    size_t i = 0;
    for (const growth_cost::Material& material : growth_cost::TranscendenceMaterials(*row))
    {
        const int32_t held = _userData->GetItemCount(material.itemID);
        WriteCount(*labels[i++], held, material.count, _originColor);
        // One short material settles it: 10 of 10 and 3 of 5 gives false. The label is written
        // before this test, so both counts appear even when the first falls short.
        enough = enough && held >= material.count;
    }
    SendMessage(MessageID::Call_Workshop_Trans_SetGold, engine::Payload(row));
    SendMessage(MessageID::Call_Workshop_Trans_SetTransButton, enough);
}

// Used for the choice and again during the animation, when the lookup of the heroine may give
// null; the card is then left alone.
void UIWorkshop_Trans::DrawSlot(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    auto* slot = CharacterSlot.Get();
    if (slot == nullptr || !valkyrie)
        return;
    const Data_Character_Valkyrie& v = *valkyrie;
    slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin, false, 0);
}

// Writes the bare totals held, with no need beside them, and puts the original colour back in case
// a shortage had changed it.
void UIWorkshop_Trans::ShowCountsWithoutHeroine()
{
    if (!_userData)
        return;
    const std::pair<const engine::Ref<engine::ui::Text>*, int32_t> counts[] = {
        {&Advancement_Gemstone_Count, ID_Item::AdvancementGemstone}, {&Normal_Makekit_Count, ID_Item::CommonToken}};
    for (const auto& [label, item] : counts)
        if (auto* text = label->Get())
        {
            text->SetText(GameUtil::NumberToText(_userData->GetItemCount(item)));
            text->SetColor(_originColor);
        }
}

void UIWorkshop_Trans::Confirm()
{
    // Zero stands for no heroine chosen; ResetSelection puts it back after each transcendence.
    if (_selectedID == 0)
        return;
    // The popup is pushed first and the ID follows in a message meant for after the push, so the
    // popup is there to receive it. Nothing is sent to the server from here.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(WindowUIName::TransPopup));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Response_Workshop_Trans_OnClick_TransButton,
                                                                   engine::Payload(_selectedID))));
}

void UIWorkshop_Trans::StartAnimation(const std::shared_ptr<Network::HeroInfo>& hero)
{
    // A second response during the animation is dropped; it would restart the figures and take the
    // input locks again.
    if (_playing)
        return;
    _valkyrie = hero;
    // Set before the figures start, because the callbacks below do nothing unless the sequence is
    // playing. The two flags after it are cleared so that an earlier run does not decide this
    // one's popup or back key.
    _playing = true;
    _eventHeard = false;
    _gradePopupPushed = false;
    // Complete releases the input lock. The back key is handled apart, since it may have to stay
    // locked beyond the end of the figures.
    SendMessage(MessageID::Call_InputEvent_Lock);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_trans_start);
    // The callbacks run later and may outlive the tab, so they hold this Ref and test it instead
    // of using the bare pointer.
    engine::Ref<UIWorkshop_Trans> self(this);
    for (auto* figure : {Back.Get(), Front.Get()})
    {
        auto* state = figure != nullptr ? figure->GetAnimationState() : nullptr;
        auto entry = state != nullptr ? state->SetAnimation(0, AnimationName_Start, false) : nullptr;
        // A missing figure or animation gets no callback. Without the back one the sequence ends
        // through the guard; without the front one no grade popup opens.
        if (!entry)
            continue;
        // The back figure's completion ends the sequence, while the front figure is listened to
        // for its named event.
        if (figure == Back.Get())
            entry->OnComplete(
                [self](const std::shared_ptr<engine::skeleton::TrackEntry>&)
                {
                    if (auto* tab = self.Get())
                        tab->Complete(false);
                });
        else
            entry->OnEvent(
                [self](const std::shared_ptr<engine::skeleton::TrackEntry>&, const engine::skeleton::EventData& event)
                {
                    if (auto* tab = self.Get(); tab != nullptr && event.name == AnimationEvent_End)
                        tab->OnFrontEvent();
                });
    }
    _slotRedraw.Kill();
    _slotRedraw = engine::tween::DelayedCall(SlotRedrawDelay,
                                             [self]
                                             {
                                                 auto* tab = self.Get();
                                                 // The heroine is looked up by ID at this moment, so
                                                 // the card takes her new grade from the user data.
                                                 // The playing check matters because Complete blanks
                                                 // the card, and a late redraw would fill it again.
                                                 if (tab != nullptr && tab->_userData && tab->_valkyrie && tab->_playing)
                                                     tab->DrawSlot(tab->_userData->GetValkyrie(tab->_valkyrie->hero_id));
                                             });
    _guard.Kill();
    // Without this fallback, a back figure that does not report completion would leave input
    // locked for good.
    _guard = engine::tween::DelayedCall(
        CompletionGuardSeconds,
        [self]
        {
            if (auto* tab = self.Get(); tab != nullptr && tab->_playing)
                tab->Complete(true);
        },
        true);
}

// Opens the popup for the grade just reached. It runs while the sequence is still playing;
// Complete later reads whether a popup was pushed.
void UIWorkshop_Trans::OnFrontEvent()
{
    // The figure can raise the event more than once, and an event after the end is too late; at
    // most one popup opens per run.
    if (_eventHeard || !_playing)
        return;
    _eventHeard = true;
    const auto valkyrie = _userData && _valkyrie ? _userData->GetValkyrie(_valkyrie->hero_id) : nullptr;
    if (!valkyrie)
        return;
    // This is the grade after the step. Reaching SR or SSR has its own popup; other grades leave
    // here with the pushed flag still false.
    const Type_ValkyrieGrade grade = valkyrie->Grade();
    std::string_view popup;
    if (grade == Type_ValkyrieGrade::SSR)
        popup = WindowUIName::Transcendence_Animation_SSR;
    else if (grade == Type_ValkyrieGrade::SR)
        popup = WindowUIName::Transcendence_Animation_SR;
    else
        return;
    // Set once the popup is certain, as Complete relies on it to keep the back key locked.
    _gradePopupPushed = true;
    // The popup has to be pushed before the message that carries the heroine to it.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(popup));
    SendMessageImmediate(MessageID::Call_Message_Delay,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(
                             MessageID::Call_Workshop_Trans_GradeChange_Animation, engine::Payload(valkyrie))));
}

// Ends the sequence from either the back figure's completion or the guard, where guard is true
// only for the latter. It undoes what StartAnimation set up and leaves the tab as if no heroine
// were chosen.
void UIWorkshop_Trans::Complete(bool guard)
{
    if (!_playing)
        return;
    // Cleared first, so whichever of the two callers comes second returns above. If the guard
    // fires and the figure completes afterwards, input is not unlocked twice.
    _playing = false;
    _guard.Kill();
    _slotRedraw.Kill();
    SendMessage(MessageID::Call_InputEvent_Unlock);
    if (auto* slot = CharacterSlot.Get())
        slot->SetBlank();
    if (auto* sd = SDImage.Get())
        sd->RemoveSDCharacter();
    // Clears the chosen ID too, so Confirm does nothing until a heroine is picked again.
    ResetSelection();
    ShowCountsWithoutHeroine();
    for (auto* figure : {Back.Get(), Front.Get()})
        if (auto* state = figure != nullptr ? figure->GetAnimationState() : nullptr)
            state->SetAnimation(0, AnimationName_Idle, true);
    // Lets the next user data update refresh the counts; the totals written above may predate the
    // spent materials.
    _isUpdate = true;
    SendMessageImmediate(MessageID::Call_Workshop_Trans_FxEnd);
    // The guard is tested first, so it frees the back key even if a grade popup was pushed. On a
    // normal end, a pushed popup turns the lock into a forced one because the reveal is still to
    // come.
    if (guard)
    {
        // The figures never ended: nothing else will give the back key back.
        SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Unlock);
        SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceUnlock);
    }
    else if (_gradePopupPushed)
        SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceLock);
    else
        // No grade popup and so no reveal: the lock of the start is released here.
        SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Unlock);
}

void UIWorkshop_Trans::ResetSelection()
{
    kit::SetText(ValkyrieName, kit::Text(ChooseTextKey));
    _selectedID = 0;
    for (const auto& slot : Stat_Slots)
        if (auto* s = slot.Get())
            s->SetDefault();
}

// Plays the final presentation once the grade popup's animation has ended. It uses the hero of the
// last response, which Complete leaves in place because this can run after it.
void UIWorkshop_Trans::Reveal()
{
    auto* production = CharacterProduction.Get();
    // Null until the first response has started an animation, so an early end message shows
    // nothing.
    if (production == nullptr || !_valkyrie)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Character>(_valkyrie->hero_id);
    if (!row)
        return;
    production->GameObject().SetActive(true);
    // The closing callback needs just the production object, so it holds a Ref to that and not to
    // the tab. It hides the object that was switched on above.
    engine::Ref<UICommonGachaCharacterProduction> target(production);
    production->TranscendenceSet({UICommonGachaCharacterProduction::CharInfo{row, false}}, _userData,
                                 [target]
                                 {
                                     if (auto* p = target.Get())
                                         p->GameObject().SetActive(false);
                                 },
                                 false);
}
