/*
 * Shows the result of a finished world search, plays the opening of its box and then passes the
 * rewards to the reward dialog. Event_StageLobby_SearchComplete leads to Show, which locks the
 * input, fills the popup and calls PlayBox. The opening ends in EndBox, whether by the animation,
 * the watchdog timer or a box that cannot play, and EndBox unlocks the input and sends the dialog.
 * From the result the player can repeat the search with the same heroines or choose a new party.
 */
#include "modes/UISearchReward.h"
#include "modes/UISearchReward_Building.h"

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Type_Contents.h"
#include "core/Type_SearchBuilding.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchUi.h"
#include "modes/UISearch.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UIWorld_SearchSite.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearchRewardHelpers.h"

using namespace search_result;

// The popup ------------------------------------------------------------------------------------

std::string UISearchReward::BoxSkin(int32_t rarity)
{
    // The skin number is one above the rarity: rarity 1 gives "skin02" and rarity 8 gives
    // "skin09".
    return "skin0" + std::to_string(rarity + 1);
}

std::optional<Audio> UISearchReward::BoxSound(int32_t rarity)
{
    // Rarities outside 1 to 8, such as the 0 that stands for a missing one, have no sound.
    if (rarity >= 1 && rarity <= 3)
        return Audio::ui_open_box_low;
    if (rarity >= 4 && rarity <= 6)
        return Audio::ui_open_box_middle;
    if (rarity == 7)
        return Audio::ui_open_box_high;
    if (rarity == 8)
        return Audio::ui_open_box_max;
    return std::nullopt;
}

void UISearchReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_StageLobby_SearchComplete, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error, MessageID::Event_Popup_CloseRewardDialog,
                         MessageID::Call_InputEvent_Unlock})
        AddListener(id);
}

void UISearchReward::OnDestroyImpl()
{
    // The delayed calls are stopped first, so none of them fires for a popup that is going away.
    for (auto& timer : _timers)
        timer.Kill();
    _timers.clear();
    // A negative _endListener means that no listener is registered, either because no box was
    // played or because EndBox has removed it.
    if (auto* spine = OpenSpine.Get(); spine && _endListener >= 0 && spine->GetAnimationState())
        spine->GetAnimationState()->RemoveListener(_endListener);
    // A popup closed during its box opening leaves no input locked behind it.
    if (_boxDirection)
    {
        // Cleared before the unlock is sent. OnMessage answers an unlock with a new lock while
        // this flag is set, so the other order would leave the input locked.
        _boxDirection = false;
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    }
    UIBase::OnDestroyImpl();
}

void UISearchReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_StageLobby_SearchComplete:
        if (auto info = data.As<ReSearchInfo>())
            Show(std::move(info));
        break;
    case MessageID::Call_InputEvent_Unlock:
        // The box opening holds the input: every unlock from elsewhere is answered at once.
        if (_boxDirection)
            SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        break;
    case MessageID::Event_Popup_CloseRewardDialog:
        // Counts only after the box has ended, and only once. A close message that comes earlier
        // must not hide the box during its opening.
        if (_closedOnce || !_boxEnded)
            break;
        _closedOnce = true;
        if (auto* spine = OpenSpine.Get(); spine && spine->GetAnimationState())
            spine->GetAnimationState()->ClearTracks();
        search_ui::Show(DirectionWindow, false);
        _rewardMsg.reset();
        break;
    case MessageID::Response_Net_Packet:
        // Reacts only while this popup waits for its own repeat request, and the flag is lowered
        // so one request is answered once.
        if (_reSearch && PacketOf(data, Network::PacketID::WorldSearchStart))
        {
            _reSearch = false;
            SendMessage(MessageID::Call_UI_Pop);
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_alarm_startsearch"));
        }
        break;
    case MessageID::Response_Net_Error:
        if (_reSearch && PacketOf(data, Network::PacketID::WorldSearchStart))
        {
            _reSearch = false;
            if (ReSearchButton)
                ReSearchButton->SetInteractable(true);
        }
        break;
    default:
        break;
    }
}

void UISearchReward::Show(std::shared_ptr<ReSearchInfo> info)
{
    // ShowBuildings, ShowCharacters and the code below read the world and the reply without
    // further checks, so incomplete data has to be turned away here.
    if (!info || !info->TableWorld || !info->packet || !info->packet->ResponseData())
        return;
    _info = std::move(info);
    // Locks the input for the whole presentation. EndBox sends the matching unlock, and both ways
    // through PlayBox lead to it.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    const Table_World& world = *_info->TableWorld;
    const auto& reply = *_info->packet->ResponseData();
    const int32_t progress = _info->DataWorld ? _info->DataWorld->Progress() : 0;
    SetText(SiteName, Text(world.local_name));
    SetText(SiteSearchPercent, Text(world.local_name) + " " + Text("ui_searchpercent"));
    SetText(SearchPercent, std::to_string(progress) + "%");
    SetText(AttainmentPercent, std::to_string(progress));
    if (Image_Background)
        ui_sprite::Apply(*Image_Background, ResourceLoad::GetUIResourceImage(world.info_background));

    const int32_t rarity = reply.search_result ? reply.search_result->box_rarity.value_or(0) : 0;
    const auto& boxes = Table_Manager::Instance().GetDataList<Table_Box_item>();
    // Rarity counts from 1 and the box list from 0, so rarity 1 reads the first row. A rarity of 0
    // or one beyond the table leaves the image as it is.
    if (RewardBox && rarity >= 1 && static_cast<size_t>(rarity) <= boxes.size())
        if (const auto icon = ResourceLoad::GetIcon(boxes[static_cast<size_t>(rarity - 1)]->box_file_name))
            ui_sprite::Apply(*RewardBox, icon);

    ShowBuildings();
    SetText(ReSearchTime, UISearch_SearchInfo::SearchTimeText(world.local_search_time));
    ShowCharacters();
    // The slot shows the first reward only; the dialog's message below collects them all.
    if (RewardSlot && !reply.rewards.empty())
        RewardSlot->Set(reply.rewards[0].type, reply.rewards[0].id, reply.rewards[0].amount, false, true);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);

    // Has to be complete before PlayBox, which calls EndBox at once when the box cannot play, and
    // EndBox sends this message.
    _rewardMsg = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : reply.rewards)
        _rewardMsg->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    PlayBox(rarity);
}

void UISearchReward::ShowBuildings()
{
    const Table_World& world = *_info->TableWorld;
    const auto& reply = *_info->packet->ResponseData();
    const std::vector<int32_t> empty;
    const auto& counts = reply.search_result ? reply.search_result->building_counts : empty;
    size_t cell = 0;
    for (const Type_SearchBuilding building : BuildingOrder)
    {
        if (cell >= Buildings.size())
            break;
        // A building the world does not have uses no cell, so the next one moves up. If the second
        // of three is missing, the third appears in the second cell.
        if (CountColumn(world, building) == 0)
            continue;
        auto* image = Buildings[cell++].Get();
        if (!image)
            continue;
        const int32_t index = static_cast<int32_t>(building);
        if (const auto icon = GameUtil::GetContentIconName(Type_ContentResources::Building, index))
            ui_sprite::Apply(*image, ResourceLoad::GetIcon(*icon));
        // The counts are indexed by the building's number, not by its cell. A reply with too few
        // entries reads as 0, which shows "+0" and the dimmed face.
        const int32_t points =
            static_cast<size_t>(index) < counts.size() ? counts[static_cast<size_t>(index)] : 0;
        if (auto* count = image->GameObject().GetComponent<UISearchReward_Building>())
        {
            SetText(count->Count, "+" + std::to_string(points));
            search_ui::Show(count->Dim, points == 0);
        }
    }
}

void UISearchReward::ShowCharacters()
{
    // All places are hidden first, so a party of two leaves the remaining ones hidden.
    for (const auto& character : Characters)
        if (character)
            character->GameObject().SetActive(false);
    for (size_t i = 0; i < _info->ListSearchMember.size() && i < Characters.size(); ++i)
    {
        auto* character = Characters[i].Get();
        // Member i belongs to place i. A heroine the model does not know leaves her place hidden,
        // and the others do not move up.
        const auto valkyrie = _userData ? _userData->GetValkyrie(_info->ListSearchMember[i]) : nullptr;
        if (!character || !valkyrie)
            continue;
        character->GameObject().SetActive(true);
        search_ui::Show(character->ActiveObj, true);
        SetText(character->TMP_Name, valkyrie->Name());
        SetText(character->TMP_Level, GameUtil::ToLevelText(valkyrie->Level));
        if (auto* sd = character->SDChar.Get())
        {
            sd->SetSDCharacter(0, valkyrie->SDResourceName().value_or(""),
                               valkyrie->SDSubResourceName1().value_or(""),
                               valkyrie->SDSubResourceName2().value_or(""), valkyrie->Skin);
            sd->SetAnimation("Win", false);
        }
    }
}

void UISearchReward::PlayBox(int32_t rarity)
{
    auto* window = DirectionWindow.Get();
    auto* spine = OpenSpine.Get();
    if (window)
    {
        window->SetActive(true);
        // The window has to be active for the box to be prepared, but it is kept far outside the
        // view until the animation has started. The second timer below brings it back to the
        // centre.
        window->Transform().SetLocalPosition({10000, 10000, 10000});
    }
    auto* state = spine ? spine->GetAnimationState() : nullptr;
    const auto& data = spine && spine->IsValid() ? spine->SkeletonDataAsset() : nullptr;
    // Stands before the check for a playable box, so the sound is heard even when the opening is
    // skipped.
    if (auto sound = BoxSound(rarity))
        SendMessageImmediate(MessageID::Call_Audio_PlayFX, *sound);
    // Without the skeleton, the rarity's skin or the animation the box cannot open: the
    // result goes on at once rather than holding the input for an end that never comes.
    if (!window || !state || !data || !data->FindAnimation("Idle") || !spine->SetSkin(BoxSkin(rarity)))
    {
        EndBox();
        return;
    }
    state->ClearTracks();
    // The callbacks hold a Ref instead of this, since the popup can be closed before they run.
    engine::Ref<UISearchReward> self(this);
    _endListener = state->AddCompleteListener(
        [self](const std::shared_ptr<engine::skeleton::TrackEntry>&)
        {
            if (auto* popup = self.Get())
                popup->EndBox();
        });
    // From here on, unlocks from elsewhere are answered with a lock. The skipped opening never
    // sets this flag, as it ends at once.
    _boxDirection = true;
    engine::Ref<engine::skeleton::SkeletonGraphic> spineRef(spine);
    engine::Ref<engine::GameObject> windowRef(window);
    // The animation starts after 0.1 seconds and the window is moved into view 0.1 seconds later,
    // about 0.2 seconds after this call.
    _timers.push_back(engine::tween::DelayedCall(
        0.1f,
        [spineRef, windowRef, self]
        {
            if (auto* s = spineRef.Get(); s && s->GetAnimationState())
                s->GetAnimationState()->SetAnimation(0, "Idle", false);
            // The inner timer is stored as well, so OnDestroyImpl can stop it.
            if (self)
                self->_timers.push_back(engine::tween::DelayedCall(
                    0.1f,
                    [windowRef]
                    {
                        if (auto* w = windowRef.Get())
                            w->Transform().SetLocalPosition({0, 0, 0});
                    },
                    true));
        },
        true));
    // An animation that never reports its end is ended as its end would end it.
    _timers.push_back(engine::tween::DelayedCall(
        BoxWatchdogSeconds,
        [self]
        {
            // After a normal end the flag is already lowered and the watchdog does nothing.
            if (auto* popup = self.Get(); popup && popup->_boxDirection)
                popup->EndBox();
        },
        true));
}

void UISearchReward::EndBox()
{
    // The animation's end, the watchdog and the skipped opening all lead here. The first to arrive
    // does the work, so the dialog is sent once.
    if (_boxEnded)
        return;
    _boxEnded = true;
    // Lowered before the unlock below, which would otherwise be answered with a new lock.
    _boxDirection = false;
    if (_rewardMsg)
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(_rewardMsg));
    if (auto* spine = OpenSpine.Get(); spine && _endListener >= 0 && spine->GetAnimationState())
        spine->GetAnimationState()->RemoveListener(_endListener);
    // Marks the listener as removed, so closing the popup later does not remove it a second time.
    _endListener = -1;
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    engine::Ref<engine::GameObject> windowRef(DirectionWindow.Get());
    // The window stays for another 0.15 seconds after the dialog has been requested, then it is
    // hidden.
    _timers.push_back(engine::tween::DelayedCall(
        0.15f,
        [windowRef]
        {
            if (auto* w = windowRef.Get())
                w->SetActive(false);
        },
        true));
}

void UISearchReward::OnClickReSearch()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // While a repeat request is pending, another tap only plays the button sound.
    if (!_info || !_info->TableWorld || _reSearch)
        return;
    if (DailyLimitReached(_userData.get()))
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_search_count_notice"));
        return;
    }
    auto packet = std::make_shared<Network::Packet_WorldSearchStart>(_info->TableWorld->id);
    // Sends the ids of the finished search again, so the same heroines go out without passing
    // through the party popup.
    packet->RequestData()->hero_ids = _info->ListSearchMember;
    // Raised before the request is sent, because OnMessage ignores the answer without it. An error
    // lowers it and enables the button again.
    _reSearch = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    if (ReSearchButton)
        ReSearchButton->SetInteractable(false);
}

void UISearchReward::OnClickNewTeam()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info)
        return;
    // This popup is closed before the party popup is opened for the same world. The world's row is
    // known to be set here, since Show stores no info without one.
    SendMessage(MessageID::Call_UI_Pop);
    world_search::OpenParty(*this, _info->TableWorld);
}

// Attainment chests -----------------------------------------------------------------------------
