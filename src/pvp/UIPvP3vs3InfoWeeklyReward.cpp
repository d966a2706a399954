/*
 * Lays the weekly chests out along the wins bar, shows the wins against the highest chest and
 * sends the claims. Redraw gives each chest its state and derives chest positions, text and bar
 * value from one maximum, so they share a scale. A chest's click returns as an event with its
 * index, passes the order check and becomes a request, with _claiming tying the reply to this
 * widget. The bar width is measured on waking, since chest positions depend on it.
 */
#include "pvp/UIPvP3vs3InfoWeeklyReward.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "model/Data_User.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3InfoWeeklyReward_Button_Chest.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvP3vs3Rewards.h"
#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp3_lobby_parts::PvPOf;
using pvp3_rewards_parts::Indices;
using pvp3_rewards_parts::ToastOutOfOrder;
using pvp3_rewards_parts::ShowClaimed;
using pvp3_rewards_parts::Rows;

namespace
{

using Packet = Network::PacketID;

// Highest pvp_point of the week table, or 0 when it is empty, which Redraw takes as having no
// scale. Chests at 3, 6 and 10 wins give 10.
int32_t MaxWeekPoint()
{
    int32_t max = 0;
    for (const auto& row : Rows<Table_Pvp_TtT_reward_week>())
        max = std::max(max, row->pvp_point);
    return max;
}

} // namespace

void UIPvP3vs3InfoWeeklyReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Window, false);
    // The width comes from the bar's parent, the same object Redraw shows or hides. Without a bar
    // or a parent it stays 0.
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
        // A payload without an index counts as 0. The check comes before _claiming is set, so a
        // refused click leaves no claim pending.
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
    // Only a reply to a claim sent from here shows rewards. Redraw follows so that the chests are
    // given their new claimed state.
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
        // Chests pair with rows by position; one beyond the table is hidden.
        const bool shown = scaled && i < rows.size();
        if (chest->GameObject().ActiveSelf() != shown)
            chest->GameObject().SetActive(shown);
        if (!shown)
            continue;
        const Table_Pvp_TtT_reward_week& row = *rows[i];
        // With 6 wins, chests at 3 and 6 are reached and one at 10 is not. Claimed compares the
        // row's index, not its points, with the last reward claimed.
        chest->Set(row.index, row.pvp_point, pvp->PvPWeeklyWinCount >= row.pvp_point, pvp->PvPWeeklyPlayReward >= row.index);
        auto& rect = engine::ui::RectTransform::Of(chest->GameObject());
        // Only x follows the scale; y keeps its present value.
        rect.SetAnchoredPosition({pvp3vs3_rules::ChestX(_barWidth, row.pvp_point, max), rect.AnchoredPosition().y});
    }
    // Capped at the last chest, so the bar never passes its end: with a maximum of 10, 6 wins give
    // "6/10" and 0.6, and 12 wins give "10/10" and 1.0.
    const int32_t wins = std::min(max, pvp->PvPWeeklyWinCount);
    kit::Show(engine::Ref<engine::GameObject>(PvPPoint ? &PvPPoint->GameObject() : nullptr), scaled);
    // This return also keeps the division below from dividing by 0.
    if (!scaled)
        return;
    kit::SetText(PvPPoint, std::to_string(wins) + "/" + std::to_string(max));
    if (UIProgressBarBase* bar = PvPPointBar.Get())
        bar->SetValue(static_cast<float>(wins) / static_cast<float>(max));
}
