/*
 * Draws one reward box and runs its claim. Set stores the row and the claimed state, then
 * SetRewardAble starts or stops the swing; a tap reads that same state to choose between a claim
 * and a preview. A claim keeps its packet in _request until Response_Net_Packet brings the same
 * object back, and only then is the reward dialog asked for.
 */
#include "guild/UIGuildRaid_RewardBarList.h"

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "guild/GuildRaidRules.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Guild_raid_reward.h"
#include "ui/UISprite.h"

namespace
{
void ShowIcon(const engine::Ref<engine::ui::Image>& image, const std::string& name)
{
    if (engine::ui::Image* i = image.Get())
        ui_sprite::Apply(*i, ResourceLoad::GetIcon(name));
}
} // namespace

void UIGuildRaid_RewardBarList::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

// A null row keeps the previous picture and target_pt, yet claimed and claimable still take
// effect.
void UIGuildRaid_RewardBarList::Set(std::shared_ptr<const Table_Guild_raid_reward> row, bool claimed, bool claimable)
{
    _rewardInfo = std::move(row);
    _isComplete = claimed;
    if (_rewardInfo)
    {
        target_pt = _rewardInfo->target_pt;
        // A row with box_icon "box1" shows "box1" until it is claimed and "box1_open" after.
        _boxName = _rewardInfo->box_icon + (claimed ? "_open" : "");
        ShowIcon(BoxImage, _boxName);
    }
    SetRewardAble(claimable);
}

bool UIGuildRaid_RewardBarList::IsWobbling() const
{
    return _wobble.IsActive();
}

void UIGuildRaid_RewardBarList::SetRewardAble(bool able)
{
    if (!able)
    {
        // Stops where it stands.
        _wobble.Stop();
        if (engine::ui::Image* box = BoxImage.Get())
            engine::tween::KillTarget(box->GameObject().Transform());
        _isRewardAble = false;
        return;
    }
    // Set before the image is looked up, so a box without a picture can still be claimed.
    _isRewardAble = true;
    // A box that swings already starts its swing again rather than running a second one.
    StopWobble();
    engine::ui::Image* box = BoxImage.Get();
    if (box == nullptr)
        return;
    _wobble.Start(box->GameObject().Transform(), engine::Ref<engine::GameObject>(&box->GameObject()), Ani_Degree,
                  Ani_Duration);
}

// Unlike the stop in SetRewardAble(false), this also turns the box back to rotation 0, so that the
// next swing does not start from a tilt.
void UIGuildRaid_RewardBarList::StopWobble()
{
    _wobble.Stop();
    if (engine::ui::Image* box = BoxImage.Get())
    {
        engine::tween::KillTarget(box->GameObject().Transform());
        box->GameObject().Transform().SetLocalRotation(0.0f);
    }
}

void UIGuildRaid_RewardBarList::OnDestroyImpl()
{
    _wobble.Stop();
    UIButtonBase::OnDestroyImpl();
}

void UIGuildRaid_RewardBarList::OnClickImpl()
{
    // Claimable wins over claimed: the preview below is reached only by a box that is neither.
    if (_isRewardAble)
    {
        _request = std::make_shared<Network::Packet_GuildRaidPointRewards>(target_pt);
        _isRequest = true;
        SendMessage(MessageID::Request_Net_Packet, _request);
        return;
    }
    if (_isComplete || !_rewardInfo)
        return;
    auto info = std::make_shared<Msg_RewardInfo>();
    info->Rewards = guild_raid_rules::Columns(*_rewardInfo);
    guild_raid_rules::ShowPreview(*this, std::move(info));
}

void UIGuildRaid_RewardBarList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_isRequest)
        return;
    // Only the reply of this box's own claim: the reward popup's claims have their own dialog.
    auto packet = std::dynamic_pointer_cast<Network::Packet_GuildRaidPointRewards>(data.As<Network::Packet_Base>());
    if (!packet || packet != _request)
        return;
    _isRequest = false;
    _request = nullptr;
    // A reply without response data still opens the dialog, with an empty reward list.
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward,
                engine::Payload(guild_raid_rules::RewardDialog(packet->ResponseData() ? packet->ResponseData()->rewards
                                                                                        : std::vector<Network::RewardInfo>{})));
}
