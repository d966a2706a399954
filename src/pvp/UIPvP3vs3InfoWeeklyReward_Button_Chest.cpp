/*
 * Runs one weekly chest: its picture, score, wobble and click. Set receives the state with each
 * redraw of the weekly panel and restarts the wobble for a chest that is reached but unclaimed.
 * The click follows that state: an available chest raises the claim event, an unreached one opens
 * a popup listing its contents, and a claimed one is hidden and does nothing.
 */
#include "pvp/UIPvP3vs3InfoWeeklyReward_Button_Chest.h"

#include <algorithm>
#include <memory>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_RewardInfo.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Package_reward.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "ui/kit/Helpers.h"

using pvp3_rewards_parts::Rows;

void UIPvP3vs3InfoWeeklyReward_Button_Chest::Set(int32_t index, int32_t point, bool reached, bool claimed)
{
    _index = index;
    _available = reached && !claimed;
    // Stopped before the early returns, so a chest that is now claimed or unreached does not go on
    // swinging.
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
        // The tweens are killed before the angle is reset; one still running could turn the chest
        // away from 0 again.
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
    // Only an unreached chest gets this far, as a claimed one has its picture switched off.
    const auto rows = Rows<Table_Pvp_TtT_reward_week>();
    const auto row = std::find_if(rows.begin(), rows.end(), [this](const auto& r) { return r->index == _index; });
    if (row == rows.end())
        return;
    auto info = std::make_shared<Msg_RewardInfo>();
    // Each package row with the chest's reward ID adds one entry, so three matching rows list
    // three rewards.
    for (const auto& content : Rows<Table_Package_reward>())
        if (content->id == (*row)->week_reward_id)
            info->Rewards.push_back({content->reward_type, content->reward_id, content->reward_count});
    // A package without rows has nothing to show.
    if (info->Rewards.empty())
        return;
    // The popup is pushed first; the contents follow as a message for delivery after the push.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::RewardInfo));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}
