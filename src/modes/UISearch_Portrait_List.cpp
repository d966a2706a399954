/*
 * Holds the free heroines as shared Info entries and lays them out as a sorted grid. Build fills
 * the list once, when user data is first there; StepSort and FlipOrder then reorder the same
 * entries and lay them out again. Enrolment arrives by message and is matched by `Index`, which
 * stays with a heroine however the list is sorted. AutoPick works on its own copy and leaves the
 * shown order alone.
 */
#include "modes/UISearch_Portrait_List.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/TutorialDataManager.h"
#include "ui/kit/Helpers.h"
#include "modes/SearchUi.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_World.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_SearchMember.h"
#include "modes/UISearch_Portrait_ListItem.h"

using namespace search_ui;
using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

// Each entry must have its ValkyrieData, since the key reads it unchecked. With powers 100 and
// 300, `greater` false gives 300, 100 and `greater` true gives 100, 300.
void UISearch_Portrait_List::Sort(InfoList& list, SortType type, bool greater)
{
    const auto key = [type](const Info& info) -> int32_t
    {
        const Data_Character_Valkyrie& v = *info.ValkyrieData;
        switch (type)
        {
        case SortType::Grade:
            return static_cast<int32_t>(v.Grade());
        case SortType::Level:
            return v.Level;
        default:
            return v.Power;
        }
    };
    // Equal values fall back to the heroine's id, so the order never depends on the model's.
    std::sort(list.begin(), list.end(),
              [&](const auto& a, const auto& b)
              {
                  const int32_t ka = key(*a);
                  const int32_t kb = key(*b);
                  if (ka != kb)
                      return greater ? ka < kb : ka > kb;
                  return a->ValkyrieData->ID() < b->ValkyrieData->ID();
              });
}

// The sum is tested before each pick, so the heroine who crosses the mark is still included. With
// `recommended` 1000 and powers 2000, 1500 and 900, the sums before each pick are 0, 2000 and
// 3500; the third reaches 3000, so two are picked.
UISearch_Portrait_List::InfoList UISearch_Portrait_List::AutoPick(const InfoList& list, int32_t recommended)
{
    InfoList strongest = list;
    Sort(strongest, SortType::Power, false);
    if (strongest.size() > 3)
        strongest.resize(3);
    InfoList picked;
    int64_t sum = 0;
    for (const auto& info : strongest)
    {
        // Widened to 64 bits because three times a large `recommended` can pass the 32-bit limit:
        // 3 * 800000000 is 2400000000.
        if (sum >= 3 * static_cast<int64_t>(recommended))
            break;
        picked.push_back(info);
        sum += info->ValkyrieData->Power;
    }
    return picked;
}

// Brings the sort marks in line with the starting state, power in descending order, before any
// button is pressed.
void UISearch_Portrait_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    ShowSortMarks();
}

void UISearch_Portrait_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_Search_Enter, MessageID::Response_Search_Enrollment,
                         MessageID::Event_Search_ClearMember, MessageID::Call_Tutorial_Search_SelectErica,
                         MessageID::Call_Tutorial_Search_SelectEricaNext})
        AddListener(id);
}

// Build reads `_userData`, which this class doesn't assign itself, so the base call has to come
// first.
void UISearch_Portrait_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    Build();
}

// Refreshes only the count. The entries stay, and with them their order and enrolment flags.
void UISearch_Portrait_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    ShowCount();
}

void UISearch_Portrait_List::Build()
{
    // `_built` is set only past this check, so a call without user data leaves the build open for
    // a later one.
    if (_built || !_userData)
        return;
    _built = true;
    _listInfo.clear();
    int32_t index = 0;
    // The index advances only for entries that are kept, so the numbers run from 0 without gaps.
    for (const auto& valkyrie : _userData->SearchEanbleValkyrieList())
        if (valkyrie)
            _listInfo.push_back(std::make_shared<Info>(Info{valkyrie, index++, false}));
    // A tutorial names its heroines by their place in the unsorted list.
    if (!TutorialDataManager::Instance().IsTutorialPlay)
        Sort(_listInfo, SortType::Power, false);
    Lay();
    ShowCount();
}

// Passes the Info pointers themselves to the items, so a flag changed on an entry is seen by its
// portrait at the next update.
void UISearch_Portrait_List::Lay()
{
    DataList data;
    data.reserve(_listInfo.size());
    for (const auto& info : _listInfo)
        data.emplace_back(info);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

// Shows the searches left and the daily limit: with a limit of 10 and 3 done, the text gets 7 and
// 10. Missing activity data counts as none done.
void UISearch_Portrait_List::ShowCount()
{
    const int32_t limit = GameDefine::Instance().ServerSetting.world_daily_limit;
    const auto& activity = _userData ? _userData->ActivityInfo() : nullptr;
    const int32_t done = activity ? activity->daily_world_count : 0;
    SetText(TMP_SearchCount, kit::Format("ui_search_count", limit - done, limit));
}

void UISearch_Portrait_List::ShowSortMarks()
{
    // A label's position is compared with the enum's number, so SortTexts must follow the order
    // Grade, Power, Level.
    for (size_t i = 0; i < SortTexts.size(); ++i)
        search_ui::Show(SortTexts[i], static_cast<int32_t>(i) == static_cast<int32_t>(_sorttype));
    search_ui::Show(Greater, _isGreater);
    search_ui::Show(Less, !_isGreater);
}

// Cycles from Power to Level to Grade and back to Power, keeping the current direction.
void UISearch_Portrait_List::StepSort()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    switch (_sorttype)
    {
    case SortType::Grade:
        _sorttype = SortType::Power;
        break;
    case SortType::Power:
        _sorttype = SortType::Level;
        break;
    default:
        _sorttype = SortType::Grade;
        break;
    }
    ShowSortMarks();
    Sort(_listInfo, _sorttype, _isGreater);
    Lay();
}

void UISearch_Portrait_List::FlipOrder()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    _isGreater = !_isGreater;
    ShowSortMarks();
    // Sorted anew rather than reversed, because heroines with equal values stay in ascending id
    // order in both directions.
    Sort(_listInfo, _sorttype, _isGreater);
    Lay();
}

// Looks for the `Index`, not the position on screen, and sends the same request as a real tap. An
// enrolled heroine or an unknown index sends nothing.
void UISearch_Portrait_List::Tap(int32_t index)
{
    for (const auto& info : _listInfo)
        if (info->Index == index && !info->Enrolled)
        {
            SendMessage(MessageID::Request_Search_Enrollment, info);
            return;
        }
}

void UISearch_Portrait_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Search_Enter:
        if (auto world = data.As<const Table_World>())
            _tableWorld = std::move(world);
        break;
    case MessageID::Response_Search_Enrollment:
        if (const auto state = data.As<MemberState>())
        {
            for (const auto& info : _listInfo)
                if (info->Index == state->Index)
                    info->Enrolled = state->Enrolled;
            UpdateInfos();
        }
        break;
    // Clears the flags on the list's entries and redraws; the slots are not touched from here.
    case MessageID::Event_Search_ClearMember:
        for (const auto& info : _listInfo)
            info->Enrolled = false;
        UpdateInfos();
        break;
    case MessageID::Call_Tutorial_Search_SelectErica:
        Tap(0);
        break;
    case MessageID::Call_Tutorial_Search_SelectEricaNext:
        Tap(1);
        break;
    default:
        break;
    }
}
