/*
 * Shows the state of one daily step through three faces and raises its claim. Redraw works the
 * faces out from the arena state and the step's table row, on new user data and on user state or
 * daily reward replies. A click sends only an event with the step's index; the order check and the
 * request belong to the daily reward widget that listens for it.
 */
#include "pvp/UIPvP3vs3InfoDailyRewardSlot_Button_Acquire.h"

#include <algorithm>

#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp3_lobby_parts::PvPOf;
using pvp3_rewards_parts::Rows;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvP3vs3InfoDailyRewardSlot_Button_Acquire::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // No face fits until Redraw has the arena state, the slot and its row.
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
    // PvPDailyPlayReward acts as the highest index claimed: at 2, steps 1 and 2 are claimed and
    // step 3 is not. If step 3 needs 5 matches, it shows Disable at 4 and Enable at 5. The three
    // conditions exclude each other, so one face is up at a time.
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
