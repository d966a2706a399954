/*
 * Runs one world's exploration card from a snapshot of user, world record and table row, and holds
 * the packet and popup steps that other senders can share. `SetSearchInfo` stores the snapshot and
 * picks the face from the player's progress and the time left; for a running search it also starts
 * the count that `Update` lowers until `ShowFinished` takes over. Clicks end in a popup, a toast
 * or a completion packet, and none of them changes the card itself. The reply comes back through
 * `OnMessage`, which hands the party in `_heroIDList` to the result popup and then empties it.
 */
#include "modes/UIWorld_SearchSite.h"

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Type_Stage.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchParty.h"
#include "modes/SearchUi.h"
#include "modes/UISearchReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"

namespace
{

using namespace search_ui;

constexpr const char* PartyPopup = "UISearch";
// Index into `Sprites_Emblem`, already zero-based, unlike the table's affiliation, which is
// lowered by one first.
constexpr int LockedEmblem = 4;

} // namespace

namespace world_search
{

void OpenParty(MessageListener& sender, const std::shared_ptr<const Table_World>& world)
{
    if (!world)
        return;
    // The push goes out first: the second message is the delivery for the popup just pushed, with
    // the table row inside `Event_Search_Enter`.
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(PartyPopup));
    sender.SendMessage(
        MessageID::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(MessageID::Event_Search_Enter, engine::Payload(world)));
}

void Complete(MessageListener& sender, int32_t worldId, bool useCash)
{
    auto packet = std::make_shared<Network::Packet_WorldSearchComplete>(worldId);
    // Without diamonds the field stays unset rather than false, so the request carries a value
    // only when paying.
    if (useCash)
        packet->RequestData()->use_cash = true;
    // Sent as a `Packet_Base` pointer, the type that `OpenResultOnReply` asks a net payload for.
    sender.SendMessage(MessageID::Request_Net_Packet,
                       engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

bool OpenResultOnReply(MessageListener& sender, const engine::Payload& data,
                       const std::shared_ptr<const Table_World>& world,
                       const std::shared_ptr<Data_World>& dataWorld, const std::vector<int32_t>& members)
{
    const auto base = data.As<Network::Packet_Base>();
    // A reply is matched in two steps: first the packet ID, then the world in the response. A
    // completion of world 2 gives false for world 1, and that caller keeps its party.
    if (!world || !base || base->PacketID != Network::PacketID::WorldSearchComplete)
        return false;
    const auto packet = std::dynamic_pointer_cast<Network::Packet_WorldSearchComplete>(base);
    const auto reply = packet ? packet->ResponseData() : nullptr;
    if (!reply || !reply->world || reply->world->world_id != world->id)
        return false;
    auto info = std::make_shared<UISearchReward::ReSearchInfo>();
    info->packet = packet;
    // Copied, so the caller may empty its own list once this returns true.
    info->ListSearchMember = members;
    info->TableWorld = world;
    info->DataWorld = dataWorld;
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(UISearchReward::WindowName));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_SearchComplete,
                                                          engine::Payload(info)));
    return true;
}

int32_t LastBeginnerStage(int32_t worldId)
{
    // Each match overwrites the one before, so the last row wins even if its ID is lower. Rows 101
    // and 102 of world 1 give 102.
    int32_t last = 0;
    for (const auto& stage : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (stage->world_id == worldId && stage->stage_type == static_cast<int32_t>(Type_Stage::Beginner))
            last = stage->id;
    return last;
}

} // namespace world_search

void UIWorld_SearchSite::AddMessageListener()
{
    UIBase::AddMessageListener();
    // `OnMessage` handles these four on top of what the base registers; a case added there needs
    // its ID here too.
    for (MessageID id :
         {MessageID::Response_Net_Packet, MessageID::Call_Tutorial_Search_Enter,
          MessageID::Call_Tutorial_Search_ChangeCompleteState, MessageID::Call_Tutorial_Search_Complete})
        AddListener(id);
}

bool UIWorld_SearchSite::IsWorld(int32_t id) const
{
    // False until the first `SetSearchInfo`, which lets the tutorial cases use `_info` straight
    // after this check.
    return _info && _info->WorldTable && _info->WorldTable->id == id;
}

void UIWorld_SearchSite::SetStatus(const char* key, int colour)
{
    // Callers pass 0 or 1 as the colour; a palette without that entry leaves the text's colour as
    // it was.
    SetText(TMP_Status, Text(key));
    if (TMP_Status && colour < static_cast<int>(Colors_Text.size()))
        TMP_Status->SetColor(Colors_Text[static_cast<size_t>(colour)]);
}

void UIWorld_SearchSite::ShowFace(Face face)
{
    // Exactly one of the four objects is asked to show, since each is compared with the same
    // value.
    search_ui::Show(Complete, face == Face::Finished);
    search_ui::Show(ImmediComplete, face == Face::Running);
    search_ui::Show(Search, face == Face::Idle);
    search_ui::Show(Lock, face == Face::Locked);
}

void UIWorld_SearchSite::ShowFinished()
{
    // Reached both from a redraw and from the count running out. `_isSearching` must already be
    // false, because this does not clear it.
    ShowFace(Face::Finished);
    SetStatus("ui_search_complete", 0);
    _searchTime = 0;
    SetText(TMP_Time, GameUtil::ToTimeString_Type1(0));
    // Read from the record here, as a redraw that finds the search already over has not filled the
    // list. Zeros and repeats drop out: 4, 4, 0, 5 gives 4, 5.
    _heroIDList = search_party::Members(_info && _info->WorldData ? _info->WorldData->SearchHeroIDList()
                                                                  : std::vector<int32_t>());
}

void UIWorld_SearchSite::SetSearchInfo(SearchInfo info)
{
    _info = std::move(info);
    // Cleared before any early return, so an earlier count cannot go on under a card that is no
    // longer drawn as running.
    _isSearching = false;
    const auto& world = _info->WorldTable;
    const auto& data = _info->WorldData;
    if (!world)
        return;
    SetText(TMP_Name, std::to_string(world->id) + ". " + Text(world->local_name));
    // Affiliation 1 takes entry 0; an affiliation of 0 becomes −1, which the range check below
    // turns into a hidden emblem.
    const int32_t faction = world->local_affiliation - 1;
    // An emblem without a sprite (a faction past the list, or a name with no icon) hides its
    // image rather than drawing an empty box.
    const auto emblem = [this](int index)
    {
        if (!Image_Mark)
            return;
        const bool known = index >= 0 && index < static_cast<int>(Sprites_Emblem.size());
        const bool shown =
            known && ui_sprite::Apply(*Image_Mark, ResourceLoad::GetIcon(Sprites_Emblem[static_cast<size_t>(index)]));
        Image_Mark->GameObject().SetActive(shown);
    };
    emblem(faction);
    SetText(TMP_Percent, std::to_string(data ? data->Progress() : 0) + "%");

    // 0 means the world has no Beginner stage: name, emblem and percentage are set by now, and the
    // face stays as it was.
    const int32_t beginner = world_search::LastBeginnerStage(world->id);
    if (beginner == 0)
        return;
    const auto& user = _info->UserData;
    const auto stage = user ? user->GetStageData(beginner) : nullptr;
    // Unlocking needs both the level and the world's last Beginner stage cleared. A missing user
    // or stage record counts as locked.
    if (!user || user->Level() < world->local_enter_level || !stage || !stage->IsCleared())
    {
        ShowFace(Face::Locked);
        SetStatus("ui_search_impossible", 1);
        // These replace the faction emblem and the percentage set above, so they have to come
        // after them.
        emblem(LockedEmblem);
        SetText(TMP_Percent, "0%");
        return;
    }
    if (!data)
        return;
    const int32_t left = data->SearchRemainingTime();
    if (left > 0)
    {
        ShowFace(Face::Running);
        SetStatus("ui_searching", 0);
        SetText(TMP_Time, GameUtil::ToTimeString_Type1(left));
        _searchTime = left;
        // Starts a full second, so a fraction left from an earlier count does not shorten the
        // first step.
        _deltaTime = 0;
        _heroIDList = search_party::Members(data->SearchHeroIDList());
        _isSearching = true;
    }
    else if (data->IsSearchEmpty())
    {
        ShowFace(Face::Idle);
        SetStatus("ui_search_time", 0);
        // The table holds minutes: 90 becomes 5400 seconds and shows as 01:30:00.
        SetText(TMP_Time, GameUtil::ToTimeString_Type1(world->local_search_time * 60));
    }
    else
        ShowFinished();
}

void UIWorld_SearchSite::Update()
{
    UIBase::Update();
    if (!_isSearching)
        return;
    // Frame times add up until a second has passed, and only then is the text redrawn.
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime < 1.0f)
        return;
    _deltaTime = 0;
    --_searchTime;
    if (_searchTime > 0)
    {
        SetText(TMP_Time, GameUtil::ToTimeString_Type1(_searchTime));
        return;
    }
    // Stops the count first; otherwise each further second would take `_searchTime` below zero and
    // draw the finished face again.
    _isSearching = false;
    ShowFinished();
}

void UIWorld_SearchSite::OnClickSearch()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info)
        return;
    // The limit is checked here and not in `OpenParty`, so callers that go to `OpenParty` directly
    // are not held back by it.
    if (DailyLimitReached(_info->UserData.get()))
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_search_count_notice"));
        return;
    }
    world_search::OpenParty(*this, _info->WorldTable);
}

void UIWorld_SearchSite::OnClickLock()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_info && _info->WorldTable)
        SendMessage(MessageID::Call_Popup_ShowToast, Text(_info->WorldTable->reserch_limit_string));
}

void UIWorld_SearchSite::OnClickComplete()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_info && _info->WorldTable)
        world_search::Complete(*this, _info->WorldTable->id, false);
}

void UIWorld_SearchSite::OnClickImmediComplete()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info || !_info->WorldTable)
        return;
    // The price of the time left when the dialog opens.
    const int32_t price = GameFormula::GetImmediatelyCompleteDiaValue(_searchTime);
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text("ui_immediate_commit");
    popup->YesText = popup->Title;
    popup->Text = Text("ui_search_immedi_complete");
    popup->NoText = Text("ui_cancel");
    popup->CurrenchID = ID_Currency::Diamond;
    popup->Value1 = engine::Payload(price);
    // The dialog may be answered after the card is gone, so the callback holds a `Ref` it can
    // test. Price and world are captured by value and stay as they were at opening, even if the
    // card counts on or is redrawn.
    engine::Ref<UIWorld_SearchSite> self(this);
    const int32_t worldId = _info->WorldTable->id;
    popup->CallBack = [self, price, worldId](bool yes, int32_t)
    {
        auto* card = self.Get();
        if (!yes || card == nullptr)
            return;
        // The balance is read when the dialog is answered, not when it opened. Having exactly the
        // price is enough.
        const auto& user = card->Info() ? card->Info()->UserData : nullptr;
        if (!user || user->Diamond() < price)
            card->SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_popup_lackdia"));
        else
            world_search::Complete(*card, worldId, true);
    };
    SendMessage(MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, engine::Payload(popup));
}

void UIWorld_SearchSite::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // On success the card's party is emptied; a later running or finished redraw fills the list
    // again.
    case MessageID::Response_Net_Packet:
        // Only a card on screen opens the result: under the status window, the row that sent
        // the completion opens it.
        if (_info && GameObject().ActiveInHierarchy() &&
            world_search::OpenResultOnReply(*this, data, _info->WorldTable, _info->WorldData, _heroIDList))
            _heroIDList.clear();
        break;
    case MessageID::Call_Tutorial_Search_Enter:
        if (IsWorld(1))
            OnClickSearch();
        break;
    case MessageID::Call_Tutorial_Search_ChangeCompleteState:
        if (IsWorld(1) && _info->WorldData)
        {
            _info->WorldData->SetSearchRemainingTime(0);
            // The argument is a copy, so `_info` can be replaced by it. The time text is set
            // afterwards, whichever branch the redraw took.
            SetSearchInfo(*_info);
            SetText(TMP_Time, GameUtil::ToTimeString_Type1(0));
        }
        break;
    // Goes straight to the paid completion, without the dialog or the balance check of
    // `OnClickImmediComplete`.
    case MessageID::Call_Tutorial_Search_Complete:
        if (IsWorld(1))
            world_search::Complete(*this, 1, true);
        break;
    default:
        break;
    }
}
