/*
 * Builds the carousel of summon banners, keeps it in step with the server and moves between the
 * panels. The summon rows of the table are filtered by Hidden and sorted into _listGacha, and
 * _gachaItems runs parallel to it, so one index serves both. A panel is created when its position
 * is first shown and destroyed when the list is rebuilt. Network replies and game events arrive
 * through OnMessage, which updates the stored state and passes it on to the panels. During the
 * matching tutorial steps the list is not requested from the server, and Start puts up a single
 * fixed banner instead.
 */
#include "shop/UIGacha_List.h"

#include <algorithm>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaCustomGroup.h"
#include "net/Packet_GachaCustomReset.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_Gachas.h"
#include "shop/GachaPrice.h"
#include "shop/GachaShared.h"
#include "shop/UIGacha_Item.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

namespace
{

using M = MessageID;
using gacha_shared::LimitBanner;

constexpr int32_t SecondFreeSummon = 6; // ID_RewardVideo.double_reward_id
constexpr int32_t GradeR = 2;

// Loading in AwakeImpl and saving in OnSummonReply both build the key here. If the two differed,
// the remaining count would start again from gacha_limit_num at the next load.
std::string LocalCountKey(int32_t id)
{
    return std::string(EnumToString(SaveManager::Key::EnableGachas)) + std::to_string(id);
}

} // namespace

void UIGacha_List::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(M::Request_GameEvent_List);
    TutorialDataManager& tutorial = TutorialDataManager::Instance();
    if (tutorial.IsTutorialPlay && tutorial.CurrentTutorial)
    {
        // Two tutorial start events each select a fixed banner. With another key the id is left as
        // it was, and the normal list is requested below if it is 0.
        if (tutorial.CurrentTutorial->start_event_key == "gacha_ready")
            _tutorialGachaID = FirstTutorialGachaID;
        else if (tutorial.CurrentTutorial->start_event_key == "to_gacha")
            _tutorialGachaID = TutorialGachaTableID;
        _tutorialGacha = _tutorialGachaID != 0;
    }
    // The arrows stay hidden until SetGachaTableList finds more than one banner. The tutorial list
    // does not touch them, so its single banner appears without arrows.
    if (auto* o = Pre.Get())
        o->SetActive(false);
    if (auto* o = Next.Get())
        o->SetActive(false);
    if (!_tutorialGacha)
        SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                               std::make_shared<Network::Packet_Gachas>())));
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Gacha_basic>())
        if (row->gacha_limit_num > 0)
        {
            // The default of -1 tells a banner never saved from one saved with 0 summons left.
            // With a limit of 5, a missing entry gives 5, while a saved 0 stays 0 and Hidden drops
            // the banner.
            int32_t left = SaveManager::GetInt(LocalCountKey(row->id), -1);
            if (left < 0)
                left = row->gacha_limit_num;
            _gachaEanbleCount[row->id] = left;
        }
}

void UIGacha_List::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Response_Net_Packet, M::Event_Gacha_Request, M::Event_Gacha_ReadyFree,
                 M::Event_RewardVideo_FreeGachaEnd, M::Call_Gacha_FreeGacha2,
                 M::Event_Gacha_RewardWindowAction, M::Response_GameEvent_List})
        AddListener(id);
    // The click handlers hold a Ref and test it on each click, so a click that comes when the list
    // can no longer be reached does nothing.
    engine::Ref<UIGacha_List> self(this);
    if (auto* b = Button_Pre.Get())
        b->OnClick().AddListener(
            [self]
            {
                if (auto* s = self.Get())
                    s->OnClickPre();
            });
    if (auto* b = Button_Next.Get())
        b->OnClick().AddListener(
            [self]
            {
                if (auto* s = self.Get())
                    s->OnClickNext();
            });
}

void UIGacha_List::Start()
{
    if (!_tutorialGacha)
        return;
    SetTutorialGachaTableList();
    ShowCurrentGachaItem(true);
}

// Works the discount out again from the event list already held; no new list is requested.
void UIGacha_List::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        UpdateGameEvent();
}

void UIGacha_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Null when the payload is not an int32_t, so the cases that use it test it first and
    // otherwise keep the id they had.
    const int32_t* id = data.As<int32_t>();
    switch (msgID)
    {
    case M::Response_Net_Packet:
        if (auto all = data.As<Network::Packet_Gachas>())
        {
            // A reply without data leaves no server states. The banners are still built from the
            // table, but StateOf then returns null and the server-side limit check in Hidden is
            // skipped.
            _listNetGachaInfo =
                all->ResponseData() ? all->ResponseData()->gachas : std::vector<Network::GachaInfo>{};
            SetGachaTableList();
            ShowCurrentGachaItem(true);
        }
        else if (auto paid = data.As<Network::Packet_Gacha>())
        {
            const auto reply = paid->ResponseData();
            OnSummonReply(paid->GachaId, reply ? reply->gacha_hero_ids : std::vector<int32_t>{},
                          reply ? reply->gacha : nullptr, true);
        }
        else if (auto free = data.As<Network::Packet_GachaFree>())
        {
            // The free reply passes no banner state and is marked as unpaid, so it only records
            // the banner and the heroes and leaves the local limit alone.
            const auto reply = free->ResponseData();
            OnSummonReply(free->GachaId, reply ? reply->gacha_hero_ids : std::vector<int32_t>{}, nullptr,
                          false);
        }
        else if (auto custom = data.As<Network::Packet_GachaCustomGroup>())
        {
            if (custom->ResponseData() && custom->ResponseData()->gacha)
                UpdateGachaInfo(*custom->ResponseData()->gacha);
        }
        else if (auto reset = data.As<Network::Packet_GachaCustomReset>())
        {
            if (reset->ResponseData() && reset->ResponseData()->gacha)
                UpdateGachaInfo(*reset->ResponseData()->gacha);
        }
        break;
    case M::Event_Gacha_Request:
        if (id)
            _requestGachaID = *id;
        break;
    case M::Event_Gacha_ReadyFree:
        if (id)
            _freeGachID = *id;
        break;
    // Relies on Event_Gacha_ReadyFree having stored the banner id earlier, because the id is taken
    // from the member and not from this message.
    case M::Event_RewardVideo_FreeGachaEnd:
        SendMessage(M::Event_Gacha_Free, _freeGachID);
        break;
    case M::Call_Gacha_FreeGacha2:
        SendMessage(M::Event_Gacha_Free2, _freeGachID);
        break;
    case M::Event_Gacha_RewardWindowAction:
    {
        // The const reference keeps the vector alive to the end of the block, even when it is the
        // empty temporary used without user data.
        const auto& used = _userData ? _userData->AdsRewardIDs() : std::vector<int32_t>{};
        const bool drewR = std::any_of(_lastHeroGachaIDs.begin(), _lastHeroGachaIDs.end(),
                                       [](int32_t hero)
                                       {
                                           auto row =
                                               Table_Manager::Instance().GetData<Table_Character>(hero);
                                           return row && row->grade == GradeR;
                                       });
        // The second free summon is offered only if its reward id is not yet among the used ones,
        // the last summon was on the banner of the free summon, and at least one hero drawn has
        // grade R.
        if (_userData && std::find(used.begin(), used.end(), SecondFreeSummon) == used.end() &&
            _freeGachID == _lastGachaID && drewR)
            SendMessage(M::Call_UI_Push_Popup, std::string("UIPopDialog_FreeGacha"));
        break;
    }
    case M::Response_GameEvent_List:
        if (auto events = data.As<std::vector<EventController::GameEventInfo>>())
            _listGameEvent = *events;
        UpdateGameEvent();
        break;
    default:
        break;
    }
}

// Remembers the result for the reward window check and, after a paid summon, lowers the local
// limit of the banner announced by Event_Gacha_Request. That message therefore has to come before
// the reply.
void UIGacha_List::OnSummonReply(int32_t id, const std::vector<int32_t>& heroes,
                                 const std::shared_ptr<Network::GachaInfo>& state, bool paid)
{
    _lastGachaID = id;
    _lastHeroGachaIDs = heroes;
    if (!paid)
        return;
    if (auto it = _gachaEanbleCount.find(_requestGachaID); it != _gachaEanbleCount.end())
    {
        // The new count is saved before the rebuild, and the rebuild is what removes the banner:
        // when the count falls from 1 to 0, Hidden drops it and the position is corrected if it
        // was the last.
        if (it->second >= 1)
        {
            --it->second;
            SaveManager::SetInt(LocalCountKey(_requestGachaID), it->second);
            SetGachaTableList();
            ShowCurrentGachaItem(true);
        }
        // Cleared so that a later reply without a new request does not lower the same count again.
        _requestGachaID = 0;
    }
    if (state)
        UpdateGachaInfo(*state);
}

// Returns a copy, so a panel holding it does not see later changes to the list. UpdateGachaInfo
// therefore hands the current panel a fresh one.
std::shared_ptr<const Network::GachaInfo> UIGacha_List::StateOf(int32_t id) const
{
    for (const auto& info : _listNetGachaInfo)
        if (info.gacha == id)
            return std::make_shared<Network::GachaInfo>(info);
    return nullptr;
}

// Returns -1 for a banner with no local limit, which keeps it apart from 0, a limit that is used
// up.
int32_t UIGacha_List::LocalCount(int32_t id) const
{
    const auto it = _gachaEanbleCount.find(id);
    return it == _gachaEanbleCount.end() ? -1 : it->second;
}

// Null when the position is out of range, and also when the panel at that position has not been
// created yet.
UIGacha_Item* UIGacha_List::CurrentItem() const
{
    return _curIndex >= 0 && static_cast<size_t>(_curIndex) < _gachaItems.size()
               ? _gachaItems[static_cast<size_t>(_curIndex)].Get()
               : nullptr;
}

// The panels' objects are destroyed before the references are dropped, since clearing the vector
// alone would leave them in the scene.
void UIGacha_List::ClearItems()
{
    for (const auto& item : _gachaItems)
        if (auto* panel = item.Get())
            panel->GameObject().Destroy();
    _gachaItems.clear();
}

// Bypasses Hidden and the sorting, so the tutorial banner appears whatever its level limits,
// tickets or time window.
void UIGacha_List::SetTutorialGachaTableList()
{
    auto rows = Table_Manager::Instance().GetDataList<Table_Gacha_basic>();
    _listGacha.assign(rows.begin(), rows.end());
    for (const auto& row : rows)
        if (row->id == _tutorialGachaID)
        {
            _listGacha = {row};
            ClearItems();
            _gachaItems.resize(1);
            return;
        }
}

// Each test is a separate reason to hide the banner, and it is shown only if none applies. Without
// user data the level counts as 0 and no tickets are held.
bool UIGacha_List::Hidden(const Table_Gacha_basic& row) const
{
    if (const auto it = _gachaEanbleCount.find(row.id); it != _gachaEanbleCount.end() && it->second == 0)
        return true;
    if (row.open_option == 0)
        return true;
    if (const auto state = StateOf(row.id);
        state && row.gacha_limit_num >= 1 && row.gacha_limit_num <= state->count)
        return true;
    const int32_t level = _userData ? _userData->Level() : 0;
    // The upper limit is inclusive and the lower one is not: with limit_account_lv 10 the banner
    // is last shown at level 10, with condition_account_lv 10 it is first shown at level 11. A 0
    // switches either test off.
    if (row.limit_account_lv != 0 && level > row.limit_account_lv)
        return true;
    if (row.condition_account_lv != 0 && level <= row.condition_account_lv)
        return true;
    if (row.gacha_type == LimitBanner && (!_userData || (_userData->GetItemCount(row.ticket_id) == 0 &&
                                                         _userData->GetItemCount(row.chain_ticket_id) == 0)))
        return true;
    // The window counts only if both ends are filled in. Both ends belong to it, so a banner is
    // still shown at the exact closing time.
    if (!row.open_tim.empty() && !row.close_time.empty())
    {
        // The clock time as written: an offset in the text is not applied.
        const auto open = GameUtil::ParseWallClock(row.open_tim);
        const auto close = GameUtil::ParseWallClock(row.close_time);
        if (!open || !close)
        {
            LogManager::LogError("UIGacha_List: banner " + std::to_string(row.id) +
                                 " has an unreadable time window '" + row.open_tim + "' to '" +
                                 row.close_time + "'");
            return true;
        }
        const auto now = GameUtil::GetServerTime();
        if (now < *open || now > *close)
            return true;
    }
    return false;
}

// Rebuilds everything, so the caller must follow with ShowCurrentGachaItem, as no panel exists
// afterwards.
void UIGacha_List::SetGachaTableList()
{
    ClearItems();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Gacha_basic>();
    if (rows.empty())
        return;
    std::vector<std::shared_ptr<const Table_Gacha_basic>> list(rows.begin(), rows.end());
    // Stable, so banners of equal order keep the table's order on every rebuild.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->order_num > b->order_num; });
    std::erase_if(list, [this](const auto& row) { return Hidden(*row); });
    _listGacha = std::move(list);
    // Makes one empty slot per banner; ShowCurrentGachaItem fills a slot when its banner is first
    // reached.
    _gachaItems.resize(_listGacha.size());
    const bool arrows = _listGacha.size() > 1;
    if (auto* o = Pre.Get())
        o->SetActive(arrows);
    if (auto* o = Next.Get())
        o->SetActive(arrows);
    // A banner gone from the end leaves the position on the last one still shown.
    if (!_listGacha.empty() && static_cast<size_t>(_curIndex) >= _listGacha.size())
        _curIndex = static_cast<int>(_listGacha.size()) - 1;
}

void UIGacha_List::ShowCurrentGachaItem(bool showAnimation)
{
    if (_curIndex < 0 || static_cast<size_t>(_curIndex) >= _gachaItems.size())
        return;
    auto& slot = _gachaItems[static_cast<size_t>(_curIndex)];
    // An empty slot means the panel has not been built since the last rebuild. It is stored only
    // after SetItemInfo, so a failed instantiation leaves the slot empty and is tried again next
    // time.
    if (!slot)
    {
        engine::GameObject* o = engine::Templates::Instantiate(ItemObject, ItemParent.Get());
        UIGacha_Item* item = o != nullptr ? o->GetComponent<UIGacha_Item>() : nullptr;
        if (item == nullptr)
            return;
        const auto& row = _listGacha[static_cast<size_t>(_curIndex)];
        item->SetItemInfo(row, _userData, StateOf(row->id));
        slot = item;
    }
    UIGacha_Item* item = slot.Get();
    if (showAnimation)
        item->Show(true, [] {});
    // Set on every showing, because UpdateGameEvent reaches only the panels that existed when it
    // ran.
    item->SetDiscountRate(_gachaDiscountRate);
}

void UIGacha_List::UpdateGachaInfo(const Network::GachaInfo& info)
{
    for (auto& entry : _listNetGachaInfo)
        if (entry.gacha == info.gacha)
        {
            entry.custom_group = info.custom_group;
            entry.gacha_groups = info.gacha_groups;
            break;
        }
    if (UIGacha_Item* item = CurrentItem();
        item != nullptr && static_cast<size_t>(_curIndex) < _listGacha.size())
    {
        const auto& row = _listGacha[static_cast<size_t>(_curIndex)];
        item->SetItemInfo(row, _userData, StateOf(row->id));
    }
    UpdateGameEvent();
}

void UIGacha_List::UpdateGameEvent()
{
    _gachaDiscountRate = gacha_price::DiscountRate(_listGameEvent);
    for (const auto& ref : _gachaItems)
        if (auto* item = ref.Get())
            item->SetDiscountRate(_gachaDiscountRate);
}

// Ignores the step with fewer than two banners or while a slide is running. _isMoving is released
// by MoveGachaItem.
void UIGacha_List::Step(int delta)
{
    if (_listGacha.size() < 2 || _isMoving)
        return;
    _isMoving = true;
    SendMessage(M::Call_Audio_PlayFX, std::string("ui_button"));
    _preIndex = _curIndex;
    const int count = static_cast<int>(_listGacha.size());
    // Adding count keeps the result from going negative, since % keeps the sign in C++. With 3
    // banners, going back from 0 gives -1 % 3 = -1, then 2, the last one.
    _curIndex = ((_curIndex + delta) % count + count) % count;
    // Creates the panel if needed but plays nothing, because MoveGachaItem starts the clip with
    // the right direction.
    ShowCurrentGachaItem(false);
    MoveGachaItem(delta > 0);
}

void UIGacha_List::OnClickNext()
{
    Step(1);
}

void UIGacha_List::OnClickPre()
{
    Step(-1);
}

void UIGacha_List::MoveGachaItem(bool next)
{
    engine::Ref<UIGacha_List> self(this);
    UIGacha_Item* current = CurrentItem();
    UIGacha_Item* previous = static_cast<size_t>(_preIndex) < _gachaItems.size()
                                 ? _gachaItems[static_cast<size_t>(_preIndex)].Get()
                                 : nullptr;
    // The incoming panel's callback ends the move. Without a panel there is no callback, so the
    // flag is cleared at once; otherwise it would block all further steps.
    if (current != nullptr)
        current->Show(next,
                      [self]
                      {
                          if (auto* s = self.Get())
                              s->_isMoving = false;
                      });
    else
        _isMoving = false;
    if (previous != nullptr && previous != current)
        previous->Hide(next, [] {});
}

bool UIGacha_List::OnBeginDrag(const engine::PointerEvent& event)
{
    _beginDragPos = event.position;
    return true;
}

bool UIGacha_List::OnDrag(const engine::PointerEvent&)
{
    return true;
}

bool UIGacha_List::OnEndDrag(const engine::PointerEvent& event)
{
    // Only the horizontal distance from the start of the drag counts. A growing x goes to the
    // previous banner, a shrinking one to the next, and anything shorter than _dragLenght is
    // ignored.
    const float distance = event.position.x - _beginDragPos.x;
    if (_listGacha.size() > 1 && !_isMoving && std::abs(distance) >= _dragLenght)
    {
        if (distance > 0)
            OnClickPre();
        else
            OnClickNext();
    }
    return true;
}
