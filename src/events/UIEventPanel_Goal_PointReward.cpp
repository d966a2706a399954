/*
 * Draws the reward of one point threshold and claims it on a tap. Set stores the info and derives
 * the look from it; OnClickImpl repeats the test on the stored info. A claim does not mark the
 * reward as taken here: the look changes at the next Set.
 */
#include "events/UIEventPanel_Goal_PointReward.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "game/Audio.h"
#include "net/Packet_GoalPoint.h"
#include "tables/Table_Goal_event_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Theme.h"

namespace
{

constexpr engine::Color TakenGrey = Theme::TakenGrey;

using event_detail::Toggle;

} // namespace

// Point reward --------------------------------------------------------------------------------

void UIEventPanel_Goal_PointReward::Set(RewardInfo info)
{
    _info = std::move(info);
    // The info is stored before this test, so one without a row leaves the old drawing but makes
    // later taps do nothing.
    if (!_info.Table)
        return;
    const Table_Goal_event_reward& row = *_info.Table;
    if (RewardSlot)
        RewardSlot->Set(row.reward_type, row.reward_id, row.reward_count, false, false);
    if (TMP_Point)
        TMP_Point->SetText(std::to_string(row.point) + "P");
    const bool reached = _info.CurPoint >= row.point;
    Toggle(Check, _info.IsGet);
    Toggle(On, _info.IsGet || reached);
    Toggle(Off, !_info.IsGet && !reached);
    // With 50 points at a threshold of 50, the effect runs and the button is on; once taken, both
    // go off while `On` stays lit.
    Toggle(Fx_Reward, !_info.IsGet && reached);
    SetButtonEnable(!_info.IsGet && reached);
    if (Image_Reward)
        Image_Reward->SetColor(_info.IsGet ? TakenGrey : engine::Color::White());
    if (TMP_Count)
        TMP_Count->SetColor(_info.IsGet ? TakenGrey : engine::Color::White());
}

void UIEventPanel_Goal_PointReward::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (!_info.Table || _info.IsGet || _info.CurPoint < _info.Table->point)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_GoalPoint>(_info.Table->point))));
}
