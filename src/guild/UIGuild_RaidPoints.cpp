/*
 * Feeds the raid lobby's point bar and member ranking from one shared raid model. Both panels pass
 * their messages through TakeLobbyRecord, which stores the model from the lobby event and tells
 * them when to redraw. The point bar hands each reward box its row and its claim state; the box
 * then animates, previews or claims by itself and waits for its own reply. The ranking copies the
 * scoring members into list entries, which its rows draw.
 */
#include "guild/UIGuild_RaidPoints.h"

#include <algorithm>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRaidRules.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "model/ModelMath.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Guild_raid_reward.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

namespace
{

// The lobby's raid record (Event_GuildCooperative_Call_GuildData) kept, or a raid update for a
// component that has one: whether to draw.
bool TakeLobbyRecord(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_GuildRaid>& raid,
                     std::shared_ptr<Data_User>& user)
{
    // An update brings no record to store, since the component redraws from the model it already
    // shares. Before the first lobby record this returns false, which keeps Draw and Rebuild from
    // using a null model.
    if (msgID == MessageID::Event_Net_UpdateGuildRaidData)
        return raid != nullptr;
    if (msgID != MessageID::Event_GuildCooperative_Call_GuildData)
        return false;
    auto info = data.As<Msg_Send_GuildRaidInfo>();
    if (!info || !info->Guild_Raid_Data)
        return false;
    raid = info->Guild_Raid_Data;
    // A record without user data leaves the earlier user in place.
    if (info->UserData)
        user = info->UserData;
    return true;
}

void ShowIcon(const engine::Ref<engine::ui::Image>& image, const std::string& name)
{
    if (engine::ui::Image* i = image.Get())
        ui_sprite::Apply(*i, ResourceLoad::GetIcon(name));
}
} // namespace

// A reward box --------------------------------------------------------------------------------

void UIGuildRaid_RewardBarList::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuildRaid_RewardBarList::Set(std::shared_ptr<const Table_Guild_raid_reward> row, bool claimed, bool claimable)
{
    _rewardInfo = std::move(row);
    _isComplete = claimed;
    // Without a row the threshold and the picture stay as they were; only the claimed and
    // claimable states change.
    if (_rewardInfo)
    {
        target_pt = _rewardInfo->target_pt;
        // An icon named "box" becomes "box_open" once claimed, so the icon resources need both
        // forms.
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
    _isRewardAble = true;
    // A box that swings already starts its swing again rather than running a second one.
    StopWobble();
    engine::ui::Image* box = BoxImage.Get();
    if (box == nullptr)
        return;
    _wobble.Start(box->GameObject().Transform(), engine::Ref<engine::GameObject>(&box->GameObject()), Ani_Degree,
                  Ani_Duration);
}

void UIGuildRaid_RewardBarList::StopWobble()
{
    _wobble.Stop();
    if (engine::ui::Image* box = BoxImage.Get())
    {
        engine::tween::KillTarget(box->GameObject().Transform());
        // Turned back upright, so the next swing does not start from the angle at which the last
        // one was cut off.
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
    if (_isRewardAble)
    {
        // The claim is identified by the threshold's points. The packet is kept so that OnMessage
        // can recognise its reply.
        _request = std::make_shared<Network::Packet_GuildRaidPointRewards>(target_pt);
        _isRequest = true;
        SendMessage(MessageID::Request_Net_Packet, _request);
        return;
    }
    // A claimed box, or one that was never given a row, does not react to a tap; a box still out
    // of reach shows its rewards.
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
    // Compares the packet objects themselves, not their contents, so this relies on the reply
    // message carrying the very packet that was sent.
    if (!packet || packet != _request)
        return;
    _isRequest = false;
    _request = nullptr;
    // A reply without response data still opens the dialog, with an empty reward list.
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward,
                engine::Payload(guild_raid_rules::RewardDialog(packet->ResponseData() ? packet->ResponseData()->rewards
                                                                                        : std::vector<Network::RewardInfo>{})));
}

// The point bar -------------------------------------------------------------------------------

void UIGuild_PT_Progress::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_GuildData);
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_PT_Progress::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (TakeLobbyRecord(msgID, data, _raidData, _userData))
        Draw();
}

void UIGuild_PT_Progress::Draw()
{
    // Looked up only until a positive maximum is found; later draws reuse it, even when a new raid
    // record arrives.
    if (_maxPoint < 1)
        _maxPoint = _raidData->GetMaxPointFromTable();
    const auto rows = _raidData->PersonalRewardList();
    // A player outside the raid has no claims and nothing to claim.
    const bool member = _raidData->IsRaidMember(Data_User::UserId());
    const int32_t points = guild_raid_rules::MyPoints(*_raidData);
    // Stops at the shorter of the two lists: rows beyond the boxes are not shown, and boxes beyond
    // the rows are left untouched.
    for (size_t i = 0; i < rows.size() && i < BoxObject.size(); ++i)
    {
        UIGuildRaid_RewardBarList* box = BoxObject[i].Get();
        if (box == nullptr)
            continue;
        const int32_t target = rows[i]->target_pt;
        const bool claimed = member && guild_raid_rules::Claimed(*_raidData, target, false);
        // Reaching the threshold exactly is enough to claim, while the bar's count below wants
        // more points than the threshold.
        box->Set(rows[i], claimed, member && points >= target && !claimed);
    }
    // The first threshold, in row order, that the points do not pass; the passed share of
    // the rows fills the bar, whatever their number.
    size_t passed = 0;
    // With thresholds 100, 200 and 300 and 200 points, only the first is passed, so the fill is
    // 1/3. Counting stops at the first row not passed, so the rows must run from low to high.
    while (passed < rows.size() && rows[passed]->target_pt < points)
        ++passed;
    _passed = static_cast<int32_t>(passed);
    // Without rows the bar is empty, which also avoids dividing by zero.
    _fill = rows.empty() ? 0.0f : std::min(static_cast<float>(passed) / static_cast<float>(rows.size()), 1.0f);
    if (Point_Progress)
        Point_Progress->SetValue(_fill);
    kit::SetText(CheckCount, GameUtil::ToNumberText(points) + "/" + GameUtil::ToNumberText(_maxPoint));
}

// The ranking ---------------------------------------------------------------------------------

void UIGuild_Raid_UserRanking::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListItemBase::UpdateUserData(std::move(userData));
    UpdateInfo();
}

void UIGuild_Raid_UserRanking::UpdateInfo()
{
    _infoData = _data.As<UIGuild_RankInfo>();
    // An entry of another type, or none, leaves the row's widgets as they are.
    if (!_infoData)
        return;
    const Network::GuildRaidUser& member = _infoData->User_RankInfo;
    // A member's name keeps to its one line, cut with "…" when it is wider.
    kit::SetOneLine(Name, member.name);
    kit::SetText(Level, std::to_string(member.level));
    const auto points = ModelMath::ParseInt(member.point);
    // The points arrive as text; text that does not parse is shown as 0.
    kit::SetText(Guild_Point, GameUtil::ToNumberText(points ? *points : 0));
    if (Portrait)
        guild_rules::ShowPortrait(*Portrait, member.profile_hero_id, member.profile_hero_skin_id);
    engine::ui::Image* medal = Rank.Get();
    if (medal == nullptr)
        return;
    // A medal needs a place from 1 to 3 and a picture for it: with two pictures, third place gets
    // none. The lower bound also keeps Rank - 1 from going below index 0.
    const bool shown = _infoData->Rank >= 1 && _infoData->Rank <= 3 &&
                       static_cast<size_t>(_infoData->Rank) <= RankImage.size();
    // Switched off explicitly as well, so a row that is given another entry does not keep an
    // earlier medal.
    medal->GameObject().SetActive(shown);
    if (shown)
        ui_sprite::Apply(*medal, ResourceLoad::GetIcon(RankImage[static_cast<size_t>(_infoData->Rank - 1)]));
}

void UIGuild_PointList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_GuildData);
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_PointList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (TakeLobbyRecord(msgID, data, _raidData, _userData))
        Rebuild();
}

void UIGuild_PointList::Rebuild()
{
    _listInfo.clear();
    DataList data;
    for (size_t i = 0; i < _raidData->GuildRaid_members.size(); ++i)
    {
        const Network::GuildRaidUser& member = _raidData->GuildRaid_members[i];
        const auto points = ModelMath::ParseInt(member.point);
        // Members whose points do not parse are left out along with those at 0 or below.
        if (!points || *points <= 0)
            continue;
        auto info = std::make_shared<UIGuild_Raid_UserRanking::UIGuild_RankInfo>();
        // The member is copied, so later changes in the model reach the rows only through another
        // Rebuild.
        info->User_RankInfo = member;
        // The place is the position in the full member list, with no sorting here, so it is right
        // only while the model keeps the members highest first. With 500, 300 and 0 points, the
        // first two get places 1 and 2 and the third gets no row.
        info->Rank = static_cast<int32_t>(i) + 1;
        _listInfo.push_back(info);
        // _listInfo and the list's data share the same entry objects, so Ranking() reports what
        // the rows were given.
        data.emplace_back(info);
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}
