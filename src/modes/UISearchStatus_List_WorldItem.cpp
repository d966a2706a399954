/*
 * Draws one world's row in the search status list and handles its clicks. UpdateInfo takes the
 * row's Info and calls Draw, which picks between a running, an empty and a finished search; Update
 * then keeps the countdown going until the search completes. A click either opens the party window
 * or asks for completion, and the reply comes back through OnMessage, which opens the result or
 * redraws the row.
 */
#include "modes/UISearchStatus_List_WorldItem.h"

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchParty.h"
#include "modes/UISearchStatus_List_WorldParts.h"
#include "modes/UIWorld_SearchSite.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "tables/Table_World.h"

using namespace search_status_world;

namespace
{

// Leaves a null text alone. Hiding a text doesn't touch its string, so `value` matters only when
// `shown` is true.
void ShowText(const engine::Ref<engine::ui::Text>& text, bool shown, const std::string& value = {})
{
    if (!text)
        return;
    text->GameObject().SetActive(shown);
    if (shown)
        text->SetText(value);
}

} // namespace

void UISearchStatus_List_WorldItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UISearchStatus_List_WorldItem::ResetImpl()
{
    _info.reset();
    _searchMember.clear();
    _isSearching = false;
}

void UISearchStatus_List_WorldItem::UpdateInfo()
{
    auto info = _data.As<Info>();
    if (!info || !info->TableWorld)
    {
        GameObject().SetActive(false);
        return;
    }
    // The pool hands this item another world: what it kept for the last one goes.
    if (!_info || _info->TableWorld != info->TableWorld)
        _searchMember.clear();
    _info = std::move(info);
    Draw();
}

void UISearchStatus_List_WorldItem::Draw()
{
    // Cleared before the early return below, so a row without DataWorld never counts as searching.
    _isSearching = false;
    const Table_World& world = *_info->TableWorld;
    ShowText(LocalName, true, TextManager::Instance().GetText(world.local_name));
    ShowText(LocalPower, true, UIBattleStaistics_TeamInfo::PowerText(world.local_attackpoint));
    const auto& data = _info->DataWorld;
    if (!data)
        return;
    const int32_t left = data->SearchRemainingTime();
    if (left > 0)
    {
        ShowText(WorkStatus, true, TextManager::Instance().GetText("ui_searching"));
        ShowText(WorkInfo, true, GameUtil::ToTimeString_Type1(left));
        _isSearching = true;
    }
    else if (data->IsSearchEmpty())
    {
        ShowText(WorkStatus, false);
        ShowText(WorkInfo, true, std::to_string(data->Progress()) + "%");
    }
    else
        ShowFinished();
}

void UISearchStatus_List_WorldItem::ShowFinished()
{
    ShowText(WorkStatus, true, TextManager::Instance().GetText("ui_search_complete"));
    ShowText(WorkInfo, false);
    _isSearching = false;
}

// Runs only while Draw has found a search in progress. ShowFinished clears `_isSearching`, so the
// completed state is drawn once and the countdown stops.
void UISearchStatus_List_WorldItem::Update()
{
    UIListItemBase::Update();
    if (!_isSearching || !_info || !_info->DataWorld)
        return;
    const int32_t left = _info->DataWorld->SearchRemainingTime();
    if (_info->DataWorld->IsSearchComplete())
        ShowFinished();
    else
        ShowText(WorkInfo, true, GameUtil::ToTimeString_Type1(left));
}

void UISearchStatus_List_WorldItem::OnClickImpl()
{
    if (!_info || !_info->DataWorld || _isSearching)
        return;
    auto& data = *_info->DataWorld;
    if (data.IsSearchEmpty())
    {
        world_search::OpenParty(*this, _info->TableWorld);
        return;
    }
    // `_isSearching` dates from the last draw, so the model is asked again before completion is
    // requested.
    if (data.SearchRemainingTime() > 0)
        return;
    // The party is copied before the request goes out, because OnMessage needs it for the result
    // when the reply arrives.
    _searchMember = search_party::Members(data.SearchHeroIDList());
    world_search::Complete(*this, _info->TableWorld->id, false);
}

// An inactive row skips the opening but still redraws on a search reply, so it is up to date when
// shown again. The party is dropped once the result has opened.
void UISearchStatus_List_WorldItem::OnMessage(MessageID msgID, MessageListener* sender,
                                              const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_info)
        return;
    // Only a row on screen opens the result: the card of a window shown over the list opens it.
    if (GameObject().ActiveInHierarchy() &&
        world_search::OpenResultOnReply(*this, data, _info->TableWorld, _info->DataWorld, _searchMember))
        _searchMember.clear();
    else if (IsSearchReply(data))
        Draw();
}
