#include "pvp/UIPvP3vs3Rewards.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_reward.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

namespace
{

using Packet = Network::PacketID;

template <class Row> std::vector<std::shared_ptr<const Row>> Rows()
{
    std::vector<std::shared_ptr<const Row>> rows;
    for (const auto& row : Table_Manager::Instance().template GetDataList<Row>())
        if (row)
            rows.push_back(row);
    return rows;
}

template <class Row> std::vector<int32_t> Indices()
{
    std::vector<int32_t> out;
    for (const auto& row : Rows<Row>())
        out.push_back(row->index);
    return out;
}

std::shared_ptr<Data_PvP3vs3> PvPOf(const std::shared_ptr<Data_User>& user)
{
    return user ? user->PvP3vs3Data() : nullptr;
}

int32_t MaxPlayCount()
{
    int32_t max = 0;
    for (const auto& row : Rows<Table_Pvp_TtT_reward_daily>())
        max = std::max(max, row->pvp_play_count);
    return max;
}

int32_t MaxWeekPoint()
{
    int32_t max = 0;
    for (const auto& row : Rows<Table_Pvp_TtT_reward_week>())
        max = std::max(max, row->pvp_point);
    return max;
}

void SetReward(const engine::Ref<UICommonRewardSlot>& slot, int32_t type, int32_t id, int32_t count)
{
    if (UICommonRewardSlot* s = slot.Get())
    {
        s->Set(type, id, count, false, true);
        s->SetBack(true);
    }
}

/// The reward dialog of a claim's reply.
template <class P> void ShowClaimed(MessageListener& sender, const engine::Payload& data)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>()); packet && packet->ResponseData())
        for (const auto& reward : packet->ResponseData()->rewards)
            popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
}

void ToastOutOfOrder(MessageListener& sender)
{
    sender.SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_reward_check_notice"));
}

} // namespace

namespace pvp3vs3_rules
{

float ChestX(float barWidth, int32_t point, int32_t max)
{
    const float start = -barWidth / 2.0f + UIPvP3vs3InfoWeeklyReward::RewardIconHarfWidth;
    if (max <= 0)
        return start;
    return barWidth * static_cast<float>(point) / static_cast<float>(max) + start;
}

bool InOrder(const std::vector<int32_t>& indices, int32_t index, int32_t claimed)
{
    if (index <= 0)
        return true;
    const auto found = std::find(indices.begin(), indices.end(), index);
    if (found == indices.end() || found == indices.begin())
        return true;
    return *(found - 1) == claimed;
}

} // namespace pvp3vs3_rules

// The daily steps -----------------------------------------------------------------------------

void UIPvP3vs3InfoDailyReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    const auto rows = Rows<Table_Pvp_TtT_reward_daily>();
    for (size_t i = 0; i < RewardSlots.size() && i < rows.size(); ++i)
    {
        UIPvP3vs3InfoDailyRewardSlot* panel = RewardSlots[i].Get();
        if (panel == nullptr)
            continue;
        const Table_Pvp_TtT_reward_daily& row = *rows[i];
        panel->Index = row.index;
        kit::SetText(panel->ChallengeNumber, std::to_string(row.pvp_play_count));
        const int32_t rewards[3][3] = {{row.daily_reward_type1, row.daily_reward_id_1, row.daily_reward_count1},
                                       {row.daily_reward_type2, row.daily_reward_id_2, row.daily_reward_count2},
                                       {row.daily_reward_type3, row.daily_reward_id_3, row.daily_reward_count3}};
        for (size_t k = 0; k < panel->ItemSlots.size() && k < 3; ++k)
            SetReward(panel->ItemSlots[k], rewards[k][0], rewards[k][1], rewards[k][2]);
    }
}

void UIPvP3vs3InfoDailyReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_PvP3vs3_Click_DailyRewardAcquire);
}

void UIPvP3vs3InfoDailyReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    ShowCount();
}

void UIPvP3vs3InfoDailyReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_Click_DailyRewardAcquire)
    {
        const auto pvp = PvPOf(_userData);
        const int32_t index = data.ValueOr<int32_t>(0);
        if (!pvp)
            return;
        if (!pvp3vs3_rules::InOrder(Indices<Table_Pvp_TtT_reward_daily>(), index, pvp->PvPDailyPlayReward))
        {
            ToastOutOfOrder(*this);
            return;
        }
        _claiming = true;
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GroupArenaDailyReward>())));
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const Packet id = pvp_ui::PacketIdOf(data);
    if (id == Packet::GroupArenaDailyReward && _claiming)
    {
        _claiming = false;
        ShowClaimed<Network::Packet_GroupArenaDailyReward>(*this, data);
        ShowCount();
    }
    else if (id == Packet::GroupArenaUser)
        ShowCount();
}

void UIPvP3vs3InfoDailyReward::ShowCount()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    const int32_t max = MaxPlayCount();
    kit::SetText(CheckCount, std::to_string(std::min(pvp->PvPDailyPlayCount, max)) + "/" + std::to_string(max));
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    for (const auto* face : {&Enable, &Disable, &Acquired})
        kit::Show(*face, false);
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet &&
        pvp_ui::IsReplyOf(data, {Packet::GroupArenaUser, Packet::GroupArenaDailyReward}))
        Redraw();
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::Redraw()
{
    const auto pvp = PvPOf(_userData);
    const UIPvP3vs3InfoDailyRewardSlot* slot = Slot.Get();
    if (!pvp || slot == nullptr)
        return;
    const auto rows = Rows<Table_Pvp_TtT_reward_daily>();
    const auto row = std::find_if(rows.begin(), rows.end(), [slot](const auto& r) { return r->index == slot->Index; });
    if (row == rows.end())
        return;
    const bool claimed = pvp->PvPDailyPlayReward >= slot->Index;
    const bool reached = pvp->PvPDailyPlayCount >= (*row)->pvp_play_count;
    kit::Show(Acquired, claimed);
    kit::Show(Enable, !claimed && reached);
    kit::Show(Disable, !claimed && !reached);
}

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::OnClickImpl()
{
    const UIPvP3vs3InfoDailyRewardSlot* slot = Slot.Get();
    if (slot == nullptr || !pvp_ui::IsShown(Enable) || pvp_ui::IsShown(Acquired))
        return;
    SendMessage(MessageID::Event_PvP3vs3_Click_DailyRewardAcquire, slot->Index);
}

// The weekly chests ---------------------------------------------------------------------------

void UIPvP3vs3InfoWeeklyReward_Button_Chest::Set(int32_t index, int32_t point, bool reached, bool claimed)
{
    _index = index;
    _available = reached && !claimed;
    StopWobble();
    engine::ui::Image* chest = ChestImage.Get();
    if (chest != nullptr)
        chest->GameObject().SetActive(!claimed);
    if (Score)
        Score->GameObject().SetActive(!claimed);
    if (claimed)
        return;
    kit::SetText(Score, std::to_string(point));
    if (!reached || chest == nullptr)
        return;
    // Out to one side, then swinging between the two sides until the next Set stops it.
    _wobble.Start(chest->GameObject().Transform(), engine::Ref<engine::GameObject>(&chest->GameObject()), Ani_Degree,
                  Ani_Duration);
}

void UIPvP3vs3InfoWeeklyReward_Button_Chest::StopWobble()
{
    _wobble.Stop();
    if (engine::ui::Image* chest = ChestImage.Get())
    {
        engine::tween::KillTarget(chest->GameObject().Transform());
        chest->GameObject().Transform().SetLocalRotation(0.0f);
    }
}

void UIPvP3vs3InfoWeeklyReward_Button_Chest::OnDestroyImpl()
{
    _wobble.Stop();
    UIButtonBase::OnDestroyImpl();
}

void UIPvP3vs3InfoWeeklyReward_Button_Chest::OnClickImpl()
{
    const engine::ui::Image* chest = ChestImage.Get();
    if (chest == nullptr || !chest->GameObject().ActiveSelf())
        return;
    if (_available)
    {
        SendMessage(MessageID::Event_PvP3vs3_Click_WeeklyRewardAcquire, _index);
        return;
    }
    const auto rows = Rows<Table_Pvp_TtT_reward_week>();
    const auto row = std::find_if(rows.begin(), rows.end(), [this](const auto& r) { return r->index == _index; });
    if (row == rows.end())
        return;
    auto info = std::make_shared<Msg_RewardInfo>();
    for (const auto& content : Rows<Table_Package_reward>())
        if (content->id == (*row)->week_reward_id)
            info->Rewards.push_back({content->reward_type, content->reward_id, content->reward_count});
    // A package without rows has nothing to show.
    if (info->Rewards.empty())
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::RewardInfo));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}

void UIPvP3vs3InfoWeeklyReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Window, false);
    if (PvPPointBar)
        if (engine::GameObject* parent = PvPPointBar->GameObject().Parent())
            _barWidth = engine::ui::RectTransform::Of(*parent).SizeDelta().x;
}

void UIPvP3vs3InfoWeeklyReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_PvP3vs3_Click_WeeklyRewardAcquire);
}

void UIPvP3vs3InfoWeeklyReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    kit::Show(Window, true);
    Redraw();
}

void UIPvP3vs3InfoWeeklyReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_Click_WeeklyRewardAcquire)
    {
        const auto pvp = PvPOf(_userData);
        if (!pvp)
            return;
        if (!pvp3vs3_rules::InOrder(Indices<Table_Pvp_TtT_reward_week>(), data.ValueOr<int32_t>(0),
                                    pvp->PvPWeeklyPlayReward))
        {
            ToastOutOfOrder(*this);
            return;
        }
        _claiming = true;
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GroupArenaWeeklyReward>())));
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const Packet id = pvp_ui::PacketIdOf(data);
    if (id == Packet::GroupArenaWeeklyReward && _claiming)
    {
        _claiming = false;
        ShowClaimed<Network::Packet_GroupArenaWeeklyReward>(*this, data);
        Redraw();
    }
    else if (id == Packet::GroupArenaUser)
        Redraw();
}

void UIPvP3vs3InfoWeeklyReward::Redraw()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    const auto rows = Rows<Table_Pvp_TtT_reward_week>();
    const int32_t max = MaxWeekPoint();
    // Without a scale (no chest, or every chest at 0 wins) neither bar nor chests can be placed.
    const bool scaled = max > 0;
    if (PvPPointBar)
        if (engine::GameObject* parent = PvPPointBar->GameObject().Parent())
            parent->SetActive(scaled);
    for (size_t i = 0; i < Chests.size(); ++i)
    {
        UIPvP3vs3InfoWeeklyReward_Button_Chest* chest = Chests[i].Get();
        if (chest == nullptr)
            continue;
        const bool shown = scaled && i < rows.size();
        if (chest->GameObject().ActiveSelf() != shown)
            chest->GameObject().SetActive(shown);
        if (!shown)
            continue;
        const Table_Pvp_TtT_reward_week& row = *rows[i];
        chest->Set(row.index, row.pvp_point, pvp->PvPWeeklyWinCount >= row.pvp_point, pvp->PvPWeeklyPlayReward >= row.index);
        auto& rect = engine::ui::RectTransform::Of(chest->GameObject());
        rect.SetAnchoredPosition({pvp3vs3_rules::ChestX(_barWidth, row.pvp_point, max), rect.AnchoredPosition().y});
    }
    const int32_t wins = std::min(max, pvp->PvPWeeklyWinCount);
    kit::Show(engine::Ref<engine::GameObject>(PvPPoint ? &PvPPoint->GameObject() : nullptr), scaled);
    if (!scaled)
        return;
    kit::SetText(PvPPoint, std::to_string(wins) + "/" + std::to_string(max));
    if (UIProgressBarBase* bar = PvPPointBar.Get())
        bar->SetValue(static_cast<float>(wins) / static_cast<float>(max));
}

// The settlement table ------------------------------------------------------------------------

void UIPvP3vs3_WeeklyReward_List::AwakeImpl()
{
    // The list's own start, not the 1v1 board's, which would lay out the 1v1 grades first.
    UIListVertical::AwakeImpl();
    DataList rows;
    for (const auto& row : Rows<Table_Pvp_TtT_reward>())
        rows.emplace_back(row);
    CreateSlots(std::move(rows));
}

void UIPvP3vs3_WeeklyReward_List_Item::UpdateInfo()
{
    const auto row = _data.As<const Table_Pvp_TtT_reward>();
    if (!row)
        return;
    pvp_ui::SetGradeIcon(Image_Icon, row->index);
    std::string name = GameUtil::PvPGradeToText(row->index);
    std::replace(name.begin(), name.end(), '-', ' ');
    kit::SetText(TMP_Name, std::move(name));
    SetReward(Slot1, row->week_reward_type_1, row->week_reward_id_1, row->week_reward_count_1);
    SetReward(Slot2, row->week_reward_type_2, row->week_reward_id_2, row->week_reward_count_2);
    TextManager& texts = TextManager::Instance();
    if (row->index == TopGrade)
    {
        kit::SetText(TMP_Section, texts.GetText("ui_rank_first"));
        return;
    }
    std::string section = texts.GetText("ui_upper_class") + " {0}%";
    try
    {
        section = fmt::format(fmt::runtime(section), row->min_per);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(TMP_Section, std::move(section));
}
