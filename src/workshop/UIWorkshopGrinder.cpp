/*
 * Turns a selection of heroines into a chain of server requests and one reward popup for the run.
 * Selection messages fill _selectedValues and the slots, and Grind then locks input and sends the
 * entries one at a time through SendNext and OnReply. The last reply starts PlayFx, whose
 * animation leads to EndFx, and OnFailure is the other way out; both unlock input. While _running
 * is set, the selection methods refuse changes, and _sent tells the awaited reply from those of
 * other requests.
 */
#include "workshop/UIWorkshopGrinder.h"

#include <algorithm>

#include "core/ClampedSum.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchBreakHero.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/NavigationTabs.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderValkyrieNumber.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "workshop/UIWorkshopGrinderSlot.h"

namespace workshop_grinder
{

// Returns the first row whose grade matches, or null when the table has none. UpdateRequiredGold
// then counts no gold for that heroine.
std::shared_ptr<const Table_Decomposition> DecompositionOf(Type_ValkyrieGrade grade)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Decomposition>())
        if (row->character_grade == static_cast<int32_t>(grade))
            return row;
    return nullptr;
}

} // namespace workshop_grinder

namespace
{
/// Adds one reply's rewards: only items of the item table count; main rewards go first, and
/// within each group equal items are summed in order of first appearance.
void AddGrindRewards(Msg_Popup_Reward& popup, const std::vector<Network::RewardInfo>& rewards)
{
    // Example: a reply with 5 of ordinary item A, 2 of main item B and 3 more of A is added to the
    // popup as B 2, then A 8.
    std::vector<Network::RewardInfo> main;
    std::vector<Network::RewardInfo> others;
    const Table_Manager& tables = Table_Manager::Instance();
    for (const Network::RewardInfo& reward : rewards)
    {
        const auto row = tables.GetData<Table_Item>(reward.id);
        if (!row)
            continue;
        auto& list = row->main_reward == 1 ? main : others;
        // Entries are matched by item id alone, so a merged entry keeps the type of its first
        // appearance.
        auto same = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == reward.id; });
        if (same != list.end())
            ClampedAdd(same->amount, reward.amount);
        else
            list.push_back(reward);
    }
    for (const auto* list : {&main, &others})
        for (const Network::RewardInfo& reward : *list)
            popup.AddRewardInfo(reward.type, reward.id, reward.amount, false);
}
} // namespace

void UIWorkshopGrinder::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_Workshop_Grinder_SelectedCharacter, MessageID::Event_Workshop_Grinder_RemoveCharacter,
          MessageID::Event_Workshop_Grinder_Click_Grind, MessageID::Event_Workshop_Grinder_Click_Reset,
          MessageID::Event_Workshop_Grinder_GrindFxEnd, MessageID::Call_Workshop_Grinder_PlayGrindFx,
          MessageID::Event_Workshop_ChangedTap, MessageID::Event_Workshop_NumberInputValue,
          MessageID::Event_Workshop_NumberInputValue_MinCheck, MessageID::Response_Net_Packet,
          MessageID::Response_Net_Error})
        AddListener(id);
}

void UIWorkshopGrinder::Start()
{
    // The listeners are held by the animation state, so they capture a reference and check it on
    // each call instead of relying on a raw this.
    engine::Ref<UIWorkshopGrinder> self(this);
    if (auto* back = Background.Get(); back != nullptr && back->GetAnimationState() != nullptr)
    {
        back->GetAnimationState()->SetAnimation(0, AnimationName_Idle, true);
        back->GetAnimationState()->AddEventListener(
            [self](const std::shared_ptr<engine::skeleton::TrackEntry>&, const engine::skeleton::EventData& event)
            {
                auto* grinder = self.Get();
                if (grinder == nullptr || event.name != AnimationEventName_Popup)
                    return;
                // The popup data is read when the event fires, not when the listener is added,
                // because Grind creates a new object for every run.
                grinder->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward,
                                              engine::Payload(grinder->_msgPopupData));
                grinder->SendMessage(MessageID::Call_Workshop_Grinder_Update_GrinderPoint, 0);
            });
        back->GetAnimationState()->AddCompleteListener(
            [self](const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
            {
                // Idle plays on the same track, so the name check keeps its completions from
                // ending a run.
                if (auto* grinder = self.Get(); grinder != nullptr && entry && entry->AnimationName() == AnimationName_Start)
                    grinder->SendMessage(MessageID::Event_Workshop_Grinder_GrindFxEnd);
            });
    }
    if (auto* fx = BackgroundFx.Get())
        fx->GameObject().SetActive(false);
}

void UIWorkshopGrinder::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Grinder_SelectedCharacter:
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>(); selected && selected->ValkyrieData)
            Select(selected->ValkyrieData);
        break;
    case MessageID::Event_Workshop_NumberInputValue:
        // Number input is taken only while this panel is active in the hierarchy; otherwise a
        // value entered while it is hidden could change the selection.
        if (const int* count = data.As<int>(); count != nullptr && GameObject().ActiveInHierarchy())
            SetCount(*count);
        break;
    case MessageID::Event_Workshop_NumberInputValue_MinCheck:
        if (GameObject().ActiveInHierarchy() && _currentValkyrie)
            SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                                 kit::FillPlaces(TextManager::Instance().GetText("ui_valkyrieproduction_notice_1"),
                                                          {"1"}));
        break;
    case MessageID::Event_Workshop_Grinder_RemoveCharacter:
        if (const auto valkyrie = data.As<Data_Character_Valkyrie>())
            Remove(valkyrie);
        break;
    case MessageID::Event_Workshop_Grinder_Click_Reset:
        ClearSelection();
        break;
    case MessageID::Event_Workshop_Grinder_Click_Grind:
        Grind();
        break;
    case MessageID::Call_Workshop_Grinder_PlayGrindFx:
        PlayFx();
        break;
    case MessageID::Event_Workshop_Grinder_GrindFxEnd:
        EndFx();
        break;
    case MessageID::Event_Workshop_ChangedTap:
        // Leaving the grind tab drops the current heroine, so SetCount ignores later numbers until
        // another one is picked. The slots and stored counts are not touched here.
        if (const auto* tap = data.As<UIWorkshopTap>(); tap != nullptr && *tap != UIWorkshopTap::ValkyrieGrind)
            _currentValkyrie.reset();
        break;
    case MessageID::Response_Net_Packet:
        OnReply(data.As<Network::Packet_Base>());
        break;
    case MessageID::Response_Net_Error:
        // Compared by pointer, so the error of some other request does not stop the run.
        if (const auto packet = data.As<Network::Packet_Base>(); packet && packet == _sent)
            OnFailure();
        break;
    default:
        break;
    }
}

// Finds the slot by heroine id, not by object, so it still matches when the heroine's data object
// has been replaced. Empty slots are skipped.
UIWorkshopGrinderSlot* UIWorkshopGrinder::SlotOf(int32_t valkyrieId) const
{
    for (const auto& ref : GrinderSlots)
        if (auto* slot = ref.Get(); slot != nullptr && slot->ValkyrieData() && slot->ValkyrieData()->ID() == valkyrieId)
            return slot;
    return nullptr;
}

UIWorkshopGrinderSlot* UIWorkshopGrinder::FreeSlot() const
{
    for (const auto& ref : GrinderSlots)
        if (auto* slot = ref.Get(); slot != nullptr && !slot->ValkyrieData())
            return slot;
    return nullptr;
}

// Makes the heroine current and sets up the number input for her. One already chosen with a count
// of 5 gets 5 back. A new one starts at 1, and the posted value message returns through OnMessage
// to SetCount, which gives her a slot. That is why _currentValkyrie is set first.
void UIWorkshopGrinder::Select(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    _currentValkyrie = valkyrie;
    int count = 1;
    if (const auto known = _selectedValues.find(valkyrie->ID()); known != _selectedValues.end())
        count = known->second;
    else
        SendMessage(MessageID::Event_Workshop_NumberInputValue, 1);
    SendMessage(MessageID::Call_Workshop_SetNumberInput, count);
    SendMessage(MessageID::Call_Workshop_SetNumberInputSelectionName, valkyrie->Name());
    SendMessage(MessageID::Call_Workshop_SetNumberInputMinValue, 1);
    // Avatar is the highest count the input accepts for this heroine.
    SendMessage(MessageID::Call_Workshop_SetNumberInputMaxValue, valkyrie->Avatar);
}

void UIWorkshopGrinder::SetCount(int count)
{
    // A run in progress, no current heroine or a count below 1 leaves the selection as it was.
    if (_running || !_currentValkyrie || count < 1)
        return;
    UIWorkshopGrinderSlot* slot = SlotOf(_currentValkyrie->ID());
    if (slot == nullptr)
    {
        slot = FreeSlot();
        // With every slot taken the method leaves before writing the count, so no count is stored
        // for a heroine without a slot.
        if (slot == nullptr)
            return;
    }
    _selectedValues[_currentValkyrie->ID()] = count;
    // Compared by pointer although the slot was found by id: a newer data object of the same
    // heroine replaces the old one. When only the count changes, the slot is not set again and
    // just the count message goes out.
    if (slot->ValkyrieData() != _currentValkyrie)
    {
        slot->Set(_currentValkyrie, count);
        SendMessage(MessageID::Event_Workshop_Grinder_InputCharacter, engine::Payload(_currentValkyrie));
    }
    SendMessage(MessageID::Event_Workshop_Grinder_UpdateCharacterCount,
                engine::Payload(std::make_shared<Msg_LabGrinderValkyrieNumber>(
                    Msg_LabGrinderValkyrieNumber{_currentValkyrie, count})));
    UpdateRequiredGold();
}

// Frees the slot and forgets the count. It does nothing during a run, which is why OnFailure ends
// the run before it posts its remove messages.
void UIWorkshopGrinder::Remove(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    if (_running)
        return;
    if (UIWorkshopGrinderSlot* slot = SlotOf(valkyrie->ID()))
        slot->Reset();
    _selectedValues.erase(valkyrie->ID());
    UpdateRequiredGold();
}

void UIWorkshopGrinder::ClearSelection()
{
    // A run under way owns the selection until its end (a tab switch posted by navigation
    // while input is locked still hides the panel).
    if (_running)
        return;
    for (const auto& ref : GrinderSlots)
        if (auto* slot = ref.Get(); slot != nullptr && slot->ValkyrieData())
        {
            // The id is read from the slot, so the count has to be erased before the slot is
            // reset.
            _selectedValues.erase(slot->ValkyrieData()->ID());
            slot->Reset();
        }
    UpdateRequiredGold();
}

// Adds up count times the gold of the heroine's grade. Example: 3 tokens at 100 gold and 2 at 250
// give 800. Entries without a slot or a table row add nothing. Grind relies on this stored sum, so
// a changed selection must be followed by this call.
void UIWorkshopGrinder::UpdateRequiredGold()
{
    int gold = 0;
    for (const auto& [id, count] : _selectedValues)
    {
        const UIWorkshopGrinderSlot* slot = SlotOf(id);
        if (slot == nullptr)
            continue;
        if (const auto row = workshop_grinder::DecompositionOf(slot->ValkyrieData()->OriginGrade()))
            gold += count * row->gold;
    }
    _requiredGold = gold;
    SendMessage(MessageID::Event_Workshop_Grinder_ChangedRequiredGold, _requiredGold);
}

void UIWorkshopGrinder::Grind()
{
    if (_running || _selectedValues.empty())
        return;
    // Having exactly the required gold is enough. This test comes before the lock, so a refused
    // run has nothing to undo.
    if (!_userData || _userData->Gold() < _requiredGold)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    // A new object instead of an emptied one, since the dialog of an earlier run was handed the
    // old pointer.
    _msgPopupData = std::make_shared<Msg_Popup_Reward>();
    _ground.clear();
    _running = true;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessage(MessageID::Event_Workshop_Grinder_SentGrindPacket);
    SendNext();
}

// Sends the entry with the lowest heroine id, as the map is ordered. Example: with ids 4, 7 and 9,
// Grind sends 4, its reply sends 7 and the next reply sends 9. The reply to 9 finds the map empty
// and starts the animation.
void UIWorkshopGrinder::SendNext()
{
    if (_selectedValues.empty())
        return;
    const auto first = _selectedValues.begin();
    auto packet = std::make_shared<Network::Packet_ResearchBreakHero>();
    if (auto request = packet->RequestData())
    {
        request->hero_id = first->first;
        request->amount = first->second;
    }
    // Copied before the erase, which invalidates the iterator. OnReply needs the id to find the
    // slot, and OnFailure puts the whole entry back.
    _sentEntry = *first;
    _selectedValues.erase(first);
    // Stored before the request is posted, so the reply always has something to be matched with.
    _sent = packet;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

void UIWorkshopGrinder::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // Replies to other requests arrive here too, and the pointer comparison filters them out.
    if (!packet || packet != _sent)
        return;
    _sent.reset();
    const auto* grind = dynamic_cast<const Network::Packet_ResearchBreakHero*>(packet.get());
    if (const auto response = grind != nullptr ? grind->ResponseData() : nullptr)
        AddGrindRewards(*_msgPopupData, response->rewards);
    // The slots stay filled during the run even though the counts are erased on sending, so the
    // heroine can still be found here.
    if (const UIWorkshopGrinderSlot* slot = SlotOf(_sentEntry.first))
        _ground.push_back(slot->ValkyrieData());
    if (!_selectedValues.empty())
        SendNext();
    else
        SendMessage(MessageID::Call_Workshop_Grinder_PlayGrindFx);
}

void UIWorkshopGrinder::OnFailure()
{
    // The failed heroine was not ground: she stays selected with the ones not yet sent.
    _sent.reset();
    // The key is free because SendNext erased it, so the insert restores the count that was sent.
    _selectedValues.insert(_sentEntry);
    // Has to be cleared before the remove messages below are handled, because Remove ignores them
    // during a run.
    _running = false;
    SendMessage(MessageID::Event_Workshop_Grinder_GrindError);
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    // What the successful replies paid is already the player's: show it.
    if (_msgPopupData && !_msgPopupData->Rewards.empty())
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(_msgPopupData));
    // Sent as messages rather than direct Remove calls so that the character list also resets its
    // entries. Their counts already left _selectedValues when they were sent.
    for (const auto& valkyrie : _ground)
        if (valkyrie)
            SendMessage(MessageID::Event_Workshop_Grinder_RemoveCharacter, engine::Payload(valkyrie));
    _ground.clear();
    UpdateRequiredGold();
}

void UIWorkshopGrinder::PlayFx()
{
    SendMessageImmediate(MessageID::Call_Audio_PlayFX, Audio::ui_effect_token_dismantle);
    // Stays false if there is no skeleton or no track entry comes back. No popup or completion
    // event would follow then, and input would stay locked without the fallback below.
    bool played = false;
    if (auto* back = Background.Get(); back != nullptr && back->GetAnimationState() != nullptr)
        played = back->GetAnimationState()->SetAnimation(0, AnimationName_Start, false) != nullptr;
    if (auto* fx = BackgroundFx.Get())
    {
        fx->GameObject().SetActive(true);
        if (fx->GetAnimationState() != nullptr)
            fx->GetAnimationState()->SetAnimation(0, AnimationName_Fx, false);
    }
    if (!played)
    {
        // Without the machine's animation the run still ends: the rewards, then the end.
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(_msgPopupData));
        SendMessage(MessageID::Call_Workshop_Grinder_Update_GrinderPoint, 0);
        SendMessage(MessageID::Event_Workshop_Grinder_GrindFxEnd);
    }
}

// Finishes a successful run: the machine returns to its idle loop, input is released and the whole
// selection is dropped, as every heroine in it has been ground.
void UIWorkshopGrinder::EndFx()
{
    if (auto* back = Background.Get(); back != nullptr && back->GetAnimationState() != nullptr)
        back->GetAnimationState()->SetAnimation(0, AnimationName_Idle, true);
    if (auto* fx = BackgroundFx.Get())
    {
        if (fx->GetAnimationState() != nullptr)
            fx->GetAnimationState()->ClearTracks();
        fx->GameObject().SetActive(false);
    }
    // Unlocks only what Grind locked. An end message that arrives without a run must not release a
    // lock held for another reason.
    if (_running)
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    _running = false;
    _ground.clear();
    for (const auto& ref : GrinderSlots)
        if (auto* slot = ref.Get())
            slot->Reset();
    _selectedValues.clear();
}
