/*
 * Runs the party popup of a world search, from choosing heroines to sending the start request.
 * Event_Search_Enter brings the world's row to the info panel, the party and the list. A tapped
 * portrait sends Request_Search_Enrollment; the party offers the heroine to its slots, and
 * Response_Search_Enrollment tells the list to redraw its portraits. Each taken or dropped heroine
 * changes the party's power total, which the info panel turns into a percent, shows on three
 * gauges and sends back as Event_Search_Percent. The party checks that percent and the daily limit
 * before it starts the search.
 */
#include "modes/UISearch.h"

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

namespace
{

using namespace search_ui;

using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

} // namespace

// World and income ------------------------------------------------------------------------------

int32_t UISearch_SearchInfo::Percent(int32_t power, int32_t recommended)
{
    // No power gives 0 percent even when nothing is recommended, so this test has to stand before
    // the one for a missing recommendation, which also keeps the division from a zero divisor.
    if (power <= 0)
        return 0;
    if (recommended <= 0)
        return MaxPercent;
    const float ratio = static_cast<float>(power) / static_cast<float>(recommended) * 100.0f;
    // Rounds up, so the smallest party shows at least 1 percent: power 1 against 1000 is 0.1 and
    // becomes 1, and 1501 against 1000 becomes 151.
    const float ceiled = std::ceil(ratio);
    // The cap is compared while the value is still a float. A huge ratio would not fit an int32_t,
    // and converting it first would be undefined.
    return ceiled >= static_cast<float>(MaxPercent) ? MaxPercent : static_cast<int32_t>(ceiled);
}

// Plans the gauge moves from one percent to the next, in playing order. Each of the three gauges
// stands for 100 points. From 0 to 250 with empty gauges the steps are (0, 1), (1, 1), (2, 0.5);
// from 250 to 150 with fills 1, 1, 0.5 they are (2, 0), (1, 0.5). Rising fills the lower gauges
// first, falling empties the upper ones first, so the bar seems to move as one.
std::vector<UISearch_SearchInfo::GaugeStep> UISearch_SearchInfo::GaugeSteps(int32_t previous, int32_t percent,
                                                                            const std::array<float, 3>& fills)
{
    std::vector<GaugeStep> steps;
    // Each move starts where the one before it left its gauge; a gauge already at the
    // target is not moved.
    std::array<float, 3> at = fills;
    const auto ifNeeded = [&](int gauge, float target)
    {
        if (at[static_cast<size_t>(gauge)] != target)
        {
            steps.emplace_back(gauge, target);
            at[static_cast<size_t>(gauge)] = target;
        }
    };
    // The gauge that ends partly filled gets its step even when it already stands at the target,
    // unlike the full and empty ones.
    const auto always = [&](int gauge, float target)
    {
        steps.emplace_back(gauge, target);
        at[static_cast<size_t>(gauge)] = target;
    };
    // An unchanged percent counts as falling. From 150 to 150 with fills 1, 0.5, 0 the single step
    // is (1, 0.5).
    const bool down = previous >= percent;
    // The part within the last gauge: 250 gives 0.5. Exact hundreds give 0 here although their
    // gauge has to be full, which is why 100, 200 and 300 have branches that do not use it.
    const float f = static_cast<float>(percent % 100) / 100.0f;
    if (percent <= 0)
    {
        ifNeeded(2, 0);
        ifNeeded(1, 0);
        ifNeeded(0, 0);
    }
    else if (percent < 100)
    {
        if (down)
        {
            // The upper gauges are emptied before the first one moves: from 250 to 40 the order is
            // gauge 2 to 0, gauge 1 to 0, then gauge 0 to 0.4.
            ifNeeded(2, 0);
            ifNeeded(1, 0);
        }
        always(0, f);
    }
    else if (percent == 100)
    {
        if (down)
        {
            ifNeeded(2, 0);
            ifNeeded(1, 0);
        }
        ifNeeded(0, 1);
    }
    else if (percent < 200)
    {
        if (down)
            ifNeeded(2, 0);
        else
            ifNeeded(0, 1);
        always(1, f);
    }
    else if (percent == 200)
    {
        if (down)
            ifNeeded(2, 0);
        else
            ifNeeded(0, 1);
        ifNeeded(1, 1);
    }
    else if (percent < 300)
    {
        if (!down)
        {
            ifNeeded(0, 1);
            ifNeeded(1, 1);
        }
        always(2, f);
    }
    else
    {
        // Takes 300 and above. Each gauge goes to full, and those that are full already add no
        // step.
        ifNeeded(0, 1);
        ifNeeded(1, 1);
        ifNeeded(2, 1);
    }
    return steps;
}

std::string UISearch_SearchInfo::SearchTimeText(int32_t minutes)
{
    // Below an hour only minutes are shown. 45 uses the minute text, 60 gives 1 hour 0 minutes and
    // 90 gives 1 hour 30 minutes.
    const std::string time = minutes < 60
                                 ? kit::Format("ui_time_type1_min", minutes)
                                 : kit::Format("ui_time_hour_min", minutes / 60, minutes % 60);
    return Text("ui_searchtime") + " : " + time;
}

void UISearch_SearchInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Search_Enter);
}

void UISearch_SearchInfo::OnDestroyImpl()
{
    // The sequence runs apart from this object, so it is stopped here rather than left animating
    // gauges of a closed popup.
    if (_gauges)
        _gauges->Kill();
    UIBase::OnDestroyImpl();
}

void UISearch_SearchInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Search_Enter)
        return;
    // A payload of another type is ignored and the world set before stays in place.
    if (auto world = data.As<const Table_World>())
    {
        _world = std::move(world);
        DrawWorld(*_world);
    }
}

engine::ui::Image* UISearch_SearchInfo::Gauge(int index) const
{
    // Callers pass 0 to 2, and 2 falls to the default. The result can be null when the image is
    // not assigned, so callers test it.
    switch (index)
    {
    case 0:
        return ImageUnder100.Get();
    case 1:
        return ImageUnder200.Get();
    default:
        return ImageUnder300.Get();
    }
}

void UISearch_SearchInfo::DrawWorld(const Table_World& world)
{
    SetText(ReconmmanPower, Text("ui_recommended_power") + " : " +
                                UIBattleStaistics_TeamInfo::PowerText(world.local_attackpoint));
    SetText(IncomePercent, Text("ui_incomepercent") + " :  0%");
    SetText(WorldName, Text(world.local_name));
    if (Image_Background)
        ui_sprite::Apply(*Image_Background, ResourceLoad::GetUIResourceImage(world.info_background));
    SetText(SearchTime, SearchTimeText(world.local_search_time));
    // Sets the gauges directly, without a tween. SetIcomePercent later reads these fills as the
    // start of its first animation.
    for (int i = 0; i < 3; ++i)
        if (auto* gauge = Gauge(i))
            gauge->SetFillAmount(0);
}

void UISearch_SearchInfo::SetIcomePercent(int32_t power)
{
    // Takes the power of the whole party, not the change, so it can be called after each take or
    // drop without keeping a sum of its own.
    const int32_t percent = Percent(power, _world ? _world->local_attackpoint : 0);
    SetText(IncomePercent, Text("ui_incomepercent") + " : " + std::to_string(percent) + " %");

    // The old sequence is stopped before the fills are read. The new steps then start from where
    // the gauges really stand, even in the middle of a move, and two sequences do not pull at the
    // same image.
    if (_gauges)
        _gauges->Kill();
    std::array<float, 3> fills{};
    for (int i = 0; i < 3; ++i)
        if (const auto* gauge = Gauge(i))
            fills[static_cast<size_t>(i)] = gauge->FillAmount();
    auto sequence = engine::tween::CreateSequence();
    // The steps are appended, so they play one after another. A move over three gauges takes three
    // times GaugeStepSeconds.
    for (const auto& [index, target] : GaugeSteps(_prePercent, percent, fills))
    {
        // The tween callbacks hold a Ref and test it on each call, since the image may be
        // destroyed while the sequence still runs.
        engine::Ref<engine::ui::Image> gauge(Gauge(index));
        if (!gauge)
            continue;
        auto step = engine::tween::To([gauge] { return gauge ? gauge->FillAmount() : 0.0f; },
                                      [gauge](float v)
                                      {
                                          if (gauge)
                                              gauge->SetFillAmount(v);
                                      },
                                      target, GaugeStepSeconds);
        step.SetEase(engine::tween::Ease::OutQuad);
        step.SetTarget(&gauge->GameObject());
        sequence.Append(step);
    }
    _gauges = sequence;

    // Stored only after GaugeSteps has used the previous value to tell rising from falling.
    _prePercent = percent;
    // Sends the final percent at once instead of waiting for the gauges, so the party's start
    // check works with the new value while the animation is still playing.
    SendMessageImmediate(MessageID::Event_Search_Percent, percent);
}

// Portraits -------------------------------------------------------------------------------------

void UISearch_Portrait_ListItem::UpdateInfo()
{
    // Fills the portrait from its list data. A place without a heroine is hidden, and an enrolled
    // one shows its mark and takes no taps.
    const auto info = _data.As<Info>();
    if (!info || !info->ValkyrieData)
    {
        GameObject().SetActive(false);
        return;
    }
    const Data_Character_Valkyrie& v = *info->ValkyrieData;
    if (auto* slot = CharacterSlot.Get())
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""),
                  v.Skin, false, 0);
    search_ui::Show(EnrolledMark, info->Enrolled);
    SetButtonEnable(!info->Enrolled);
}

void UISearch_Portrait_ListItem::OnClickImpl()
{
    const auto info = _data.As<Info>();
    if (!info || info->Enrolled)
        return;
    // Switched off until the answer arrives, so a second tap cannot ask twice. The list's redraw
    // runs UpdateInfo, which switches it on again if the heroine was not taken.
    SetButtonEnable(false);
    SendMessage(MessageID::Request_Search_Enrollment, info);
}

// Party slots -----------------------------------------------------------------------------------

void UISearch_Button_SearchMember::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_Search_Unselect);
}

void UISearch_Button_SearchMember::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Index is the heroine's place in the unsorted list, not the slot's. Each slot hears the
    // message, but only the one holding the second heroine drops her.
    if (msgID == MessageID::Call_Tutorial_Search_Unselect && _info && _info->Index == 1)
        Drop();
}

void UISearch_Button_SearchMember::ShowFaces()
{
    search_ui::Show(EnrolledSlot, _info != nullptr);
    search_ui::Show(EmptySlot, _info == nullptr);
}

bool UISearch_Button_SearchMember::Take(const std::shared_ptr<Info>& info)
{
    // A false result means that the slot is occupied or the data is incomplete. Offer relies on it
    // to go on to the next slot.
    if (_info || !info || !info->ValkyrieData)
        return false;
    _info = info;
    _info->Enrolled = true;
    // The slot keeps this one state object for its answers. Drop changes only Enrolled in it, so
    // Index still names the heroine who leaves.
    _state->Index = info->Index;
    _state->Enrolled = true;
    const Data_Character_Valkyrie& v = *info->ValkyrieData;
    SetText(Name, v.Name());
    SetText(Level, GameUtil::ToLevelText(v.Level));
    ShowFaces();
    if (auto* sd = UICharacter.Get())
    {
        // The first argument is the slot's own Index, while info->Index above is the heroine's
        // place in the list.
        sd->SetSDCharacter(Index, v.SDResourceName().value_or(""), v.SDSubResourceName1().value_or(""),
                           v.SDSubResourceName2().value_or(""), v.Skin);
        sd->SetAnimation("Idle", true);
    }
    SendMessage(MessageID::Response_Search_Enrollment, _state);
    return true;
}

void UISearch_Button_SearchMember::Drop()
{
    if (!_info)
        return;
    // The slot is emptied before anyone is told. OnDropped recalculates the percent and sends it
    // at once, and whoever reads the party during that already finds this slot free. A second Drop
    // returns at the top.
    const auto info = std::move(_info);
    _info.reset();
    info->Enrolled = false;
    _state->Enrolled = false;
    SendMessage(MessageID::Response_Search_Enrollment, _state);
    // The party is reached through its group object and takes the heroine's power off its total.
    if (MemberGroup)
        if (auto* party = MemberGroup->GetComponent<UISearch_SearchMember>())
            party->OnDropped(info->ValkyrieData ? info->ValkyrieData->Power : 0);
    ShowFaces();
}

void UISearch_Button_SearchMember::OnClickImpl()
{
    Drop();
}

// The party -------------------------------------------------------------------------------------

void UISearch_SearchMember::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Search_Enter, MessageID::Request_Search_Enrollment,
                         MessageID::Event_Search_ClearMember, MessageID::Event_Search_Percent,
                         MessageID::Call_Tutorial_Search_Start, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error})
        AddListener(id);
}

void UISearch_SearchMember::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Search_Enter:
        if (auto world = data.As<const Table_World>())
        {
            _tableWorld = std::move(world);
            // The world's progress data stays null when no player is set.
            _dataWorld = _userData ? _userData->GetWorldData(_tableWorld->id) : nullptr;
        }
        break;
    case MessageID::Request_Search_Enrollment:
        if (const auto info = data.As<Info>())
            Offer(info);
        break;
    case MessageID::Event_Search_ClearMember:
        // Each filled slot sends its own answer and lowers the total by its own power; empty slots
        // do nothing.
        for (const auto& slot : Member)
            if (slot)
                slot->Drop();
        break;
    case MessageID::Event_Search_Percent:
        if (const int32_t* percent = data.As<int32_t>())
            _searchPercent = *percent;
        break;
    case MessageID::Call_Tutorial_Search_Start:
        StartSearch();
        break;
    case MessageID::Response_Net_Packet:
        // The flag limits this to a request sent from here. The same packet type is also used to
        // repeat a search from the result popup.
        if (_isSearchStart && IsPacket(data, Network::PacketID::WorldSearchStart))
        {
            _isSearchStart = false;
            SendMessage(MessageID::Call_UI_Pop);
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_alarm_startsearch"));
        }
        break;
    case MessageID::Response_Net_Error:
        if (_isSearchStart && IsPacket(data, Network::PacketID::WorldSearchStart))
        {
            // After a failure both the flag and the button are released; with only one of them
            // reset, the search could not be started again.
            _isSearchStart = false;
            SetStartInteractable(true);
        }
        break;
    default:
        break;
    }
}

void UISearch_SearchMember::Offer(const std::shared_ptr<Info>& info)
{
    // The first free slot in member order takes the heroine. Once Take succeeds her power is
    // added: a total of 1200 and a heroine of 800 give 2000, from which the info panel works out
    // the new percent.
    for (const auto& slot : Member)
        if (slot && slot->Take(info))
        {
            _totalPower += info->ValkyrieData->Power;
            if (SearchInfo)
                SearchInfo->SetIcomePercent(_totalPower);
            return;
        }
    // Every slot is taken: the portrait stays available and takes taps again.
    auto state = std::make_shared<MemberState>();
    state->Index = info->Index;
    SendMessage(MessageID::Response_Search_Enrollment, state);
}

void UISearch_SearchMember::OnDropped(int32_t power)
{
    _totalPower -= power;
    if (SearchInfo)
        SearchInfo->SetIcomePercent(_totalPower);
}

std::vector<int32_t> UISearch_SearchMember::PartyIDs() const
{
    // Ids come in slot order and empty slots are left out, so a party in the first and third slot
    // sends two ids without a gap.
    std::vector<int32_t> ids;
    for (const auto& slot : Member)
        if (slot && slot->Held() && slot->Held()->ValkyrieData)
            ids.push_back(slot->Held()->ValkyrieData->ID());
    return ids;
}

void UISearch_SearchMember::SetStartInteractable(bool interactable)
{
    if (StartSearchButton)
        StartSearchButton->SetInteractable(interactable);
}

void UISearch_SearchMember::StartSearch()
{
    // Without a world there is no id to send, and while an answer is pending a second request is
    // refused. The tutorial message leads here too, so the disabled button alone would not be
    // enough.
    if (_isSearchStart || !_tableWorld)
        return;
    if (DailyLimitReached(_userData.get()))
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_search_count_notice"));
        return;
    }
    // Compares the last percent the info panel sent. The daily limit is tested first, so at most
    // one toast appears per attempt.
    if (_searchPercent < SearchEnablePercent)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("popup_msg_research_under"));
        return;
    }
    auto packet = std::make_shared<Network::Packet_WorldSearchStart>(_tableWorld->id);
    packet->RequestData()->hero_ids = PartyIDs();
    // Set before the request goes out, so the answer finds the flag already raised.
    _isSearchStart = true;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    SetStartInteractable(false);
}

// The list --------------------------------------------------------------------------------------

void UISearch_Portrait_List::Sort(InfoList& list, SortType type, bool greater)
{
    // Picks the number to sort by, with power for types other than grade and level. With greater
    // false the largest comes first, with greater true the smallest: powers 100 and 300 give 300,
    // 100 for false and 100, 300 for true. Entries need their ValkyrieData, which Build makes sure
    // of by leaving out null heroines.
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

// Picks up to three of the strongest and stops once their power reaches three times the
// recommended value. With 100 recommended and powers 250, 90, 80, it takes 250, then 90 because
// 250 is below 300, and stops at 340. A recommended value of 0 picks nobody, as the sum of 0
// already suffices. Enrolled marks are not considered.
UISearch_Portrait_List::InfoList UISearch_Portrait_List::AutoPick(const InfoList& list, int32_t recommended)
{
    // Sorts a copy, so the order the player sees in the list stays as it is.
    InfoList strongest = list;
    Sort(strongest, SortType::Power, false);
    if (strongest.size() > 3)
        strongest.resize(3);
    InfoList picked;
    int64_t sum = 0;
    for (const auto& info : strongest)
    {
        // Widened to 64 bits, as three times a large recommended power could overflow an int32_t.
        if (sum >= 3 * static_cast<int64_t>(recommended))
            break;
        picked.push_back(info);
        sum += info->ValkyrieData->Power;
    }
    return picked;
}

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

void UISearch_Portrait_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    Build();
}

void UISearch_Portrait_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // Later updates of the player only refresh the count. The list is not rebuilt, so the chosen
    // order and the enrolled marks survive.
    UIListVertical::UpdateUserData(userData);
    ShowCount();
}

void UISearch_Portrait_List::Build()
{
    // Builds once, and only when a player is known. Building again would replace the Info objects
    // that the slots hold and lose their enrolled marks.
    if (_built || !_userData)
        return;
    _built = true;
    _listInfo.clear();
    // Numbers the heroines in the model's order, skipping null entries without using up a number.
    // Sorting moves the Info objects but leaves Index alone, so answers and tutorial taps still
    // find the right heroine.
    int32_t index = 0;
    for (const auto& valkyrie : _userData->SearchEanbleValkyrieList())
        if (valkyrie)
            _listInfo.push_back(std::make_shared<Info>(Info{valkyrie, index++, false}));
    // A tutorial names its heroines by their place in the unsorted list.
    if (!TutorialDataManager::Instance().IsTutorialPlay)
        Sort(_listInfo, SortType::Power, false);
    Lay();
    ShowCount();
}

void UISearch_Portrait_List::Lay()
{
    DataList data;
    data.reserve(_listInfo.size());
    for (const auto& info : _listInfo)
        data.emplace_back(info);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UISearch_Portrait_List::ShowCount()
{
    const int32_t limit = GameDefine::Instance().ServerSetting.world_daily_limit;
    const auto& activity = _userData ? _userData->ActivityInfo() : nullptr;
    // Without activity data no search counts as done. With a limit of 5 and 2 done, the text gets
    // 3 and 5.
    const int32_t done = activity ? activity->daily_world_count : 0;
    SetText(TMP_SearchCount, kit::Format("ui_search_count", limit - done, limit));
}

void UISearch_Portrait_List::ShowSortMarks()
{
    // Marks are matched to sort types by number, so SortTexts has to follow the order of the
    // SortType values.
    for (size_t i = 0; i < SortTexts.size(); ++i)
        search_ui::Show(SortTexts[i], static_cast<int32_t>(i) == static_cast<int32_t>(_sorttype));
    search_ui::Show(Greater, _isGreater);
    search_ui::Show(Less, !_isGreater);
}

void UISearch_Portrait_List::StepSort()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Steps from grade to power, to level and back to grade, keeping the direction. The marks
    // change first, then the list is sorted and laid out anew.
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
    // Sorts again instead of reversing the list, so heroines with equal values stay in ascending
    // order of id in both directions.
    Sort(_listInfo, _sorttype, _isGreater);
    Lay();
}

void UISearch_Portrait_List::Tap(int32_t index)
{
    // Searches by Index and not by row, and ignores a heroine who is already enrolled.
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
            // The heroine is found by Index, since the rows may have been sorted since. The redraw
            // follows even when no mark changed: a tap refused by a full party needs it to get its
            // button back.
            for (const auto& info : _listInfo)
                if (info->Index == state->Index)
                    info->Enrolled = state->Enrolled;
            UpdateInfos();
        }
        break;
    case MessageID::Event_Search_ClearMember:
        for (const auto& info : _listInfo)
            info->Enrolled = false;
        UpdateInfos();
        break;
    case MessageID::Call_Tutorial_Search_SelectErica:
        // Index 0 and 1 are the first two heroines of the model's order, which is also the order
        // shown during a tutorial.
        Tap(0);
        break;
    case MessageID::Call_Tutorial_Search_SelectEricaNext:
        Tap(1);
        break;
    default:
        break;
    }
}

// Buttons ---------------------------------------------------------------------------------------

void UISearch_Button_AutoForming::OnClickImpl()
{
    auto* list = List.Get();
    // Without a world there is no recommended power to pick for.
    if (!list || !list->World())
        return;
    // The slots have to be emptied before the new requests, or a full party would refuse them.
    // Both go out through SendMessage, the clearing first.
    SendMessage(MessageID::Event_Search_ClearMember);
    for (const auto& info : UISearch_Portrait_List::AutoPick(list->Infos(), list->World()->local_attackpoint))
        SendMessage(MessageID::Request_Search_Enrollment, info);
}

void UISearch_Button_Exit::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
