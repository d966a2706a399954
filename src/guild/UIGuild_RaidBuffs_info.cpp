/*
 * Shows the level, progress and price of each raid buff and handles donations to them. The opening
 * event stores the shared raid model and a copy of its buff experience, from which DrawAll redraws
 * each buff. A donate click runs through Donate, which checks level and coins and asks for
 * confirmation before a packet is sent. The reply refreshes the copy and redraws.
 */
#include "guild/UIGuild_RaidBuffs_info.h"

#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "guild/UIGuild_BuffStat.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_buff_info.h"

namespace
{
int32_t BuffCost()
{
    // One flat price for every buff and level; the label, the dimming and the check in Donate all
    // read it here, so they agree.
    return GameDefine::Instance().ServerSetting.guild_raid_buff_costs;
}
} // namespace

void UIGuild_RaidBuffs_info::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_Buffs);
    AddListener(MessageID::Event_Click_Button_RaidDonation);
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuild_RaidBuffs_info::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_GuildCooperative_Call_Buffs:
        // A payload without raid data is ignored, and the popup keeps the model it had.
        if (auto info = data.As<Msg_Send_GuildRaidInfo>(); info && info->Guild_Raid_Data)
        {
            _raidData = info->Guild_Raid_Data;
            _buffs_exp = _raidData->GuildRaid_buff_exps;
            if (info->UserData)
                _userData = info->UserData;
            DrawAll();
        }
        break;
    case MessageID::Event_Click_Button_RaidDonation:
        if (const int32_t* buff = data.As<int32_t>())
            Donate(*buff);
        break;
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == Network::PacketID::GuildRaidBuffs)
        {
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("ui_guildraid_buff_donate_popup"));
            // DrawBuff takes the experience from this copy but the level from the model, so the
            // copy has to be renewed before drawing or the two could disagree.
            if (_raidData)
                _buffs_exp = _raidData->GuildRaid_buff_exps;
            DrawAll();
        }
        break;
    default:
        break;
    }
}

void UIGuild_RaidBuffs_info::DrawAll()
{
    if (!_raidData)
        return;
    // Bounded by both the experience list and BuffCount, which keeps DrawBuff's unchecked read of
    // _buffs_exp in range.
    for (int32_t id = 1; id <= static_cast<int32_t>(_buffs_exp.size()) && id <= BuffCount; ++id)
        DrawBuff(id);
}

void UIGuild_RaidBuffs_info::DrawBuff(int32_t buffId)
{
    // Mind the two numberings: the widget lists, GetBuffLevelToExp and GetBuffRow count buffs from
    // 0, while BuffNextLevel_Meteor takes the id counted from 1.
    const size_t at = static_cast<size_t>(buffId - 1);
    const int32_t exp = _buffs_exp[at];
    const int32_t level = _raidData->GetBuffLevelToExp(buffId - 1);
    // The row of the level, the level-1 row at level 0: the running season's rows only.
    const auto row = _raidData->GetBuffRow(buffId - 1, level == 0 ? 1 : level);
    const int32_t cost = BuffCost();
    if (at < CostText.size())
        kit::SetText(CostText[at], GameUtil::ToNumberText(cost));
    const int32_t coins = _userData ? _userData->GuildCoin() : 0;
    if (at < DimObject.size())
        kit::Show(DimObject[at], coins < cost || level >= Data_GuildRaid::BuffMaxLevel);
    if (at < LevelText.size())
        kit::SetText(LevelText[at], "Lv." + std::to_string(level));

    const int32_t next = _raidData->BuffNextLevel_Meteor(buffId, level);
    // exp is the running total, so the steps already climbed are taken off: with steps of 100 and
    // 200 behind it, 350 exp at level 2 leaves 50 towards the next. At the top level both sides
    // show the same number, a full count.
    int32_t progress = exp;
    if (level >= Data_GuildRaid::BuffMaxLevel)
        progress = next;
    else if (level > 0)
        for (int32_t l = 0; l < level; ++l)
            progress -= _raidData->BuffNextLevel_Meteor(buffId, l);
    if (at < DonationText.size())
        kit::SetText(DonationText[at], GameUtil::ToNumberText(progress) + "/" + GameUtil::ToNumberText(next));
    // Price, dimming, level and progress are already drawn by now; only the name and the stat
    // lines need the row.
    if (!row)
        return;
    if (at < NameText.size())
        kit::SetText(NameText[at], kit::Text(row->buff_title));
    // At level 0 the row is already that of level 1, so no next row is passed.
    const auto nextRow = level == 0 ? nullptr : _raidData->GetBuffRow(buffId - 1, level + 1);
    if (at < BuffExplain.size() && BuffExplain[at])
        BuffExplain[at]->Set(level, *row, nextRow.get());
}

void UIGuild_RaidBuffs_info::Donate(int32_t buffId)
{
    if (!_raidData || buffId < 1)
        return;
    const int32_t level = _raidData->GetBuffLevelToExp(buffId - 1);
    // Checked before the coins, so a buff at the top level gives the maximum message even to a
    // player who is short of coins.
    if (level >= Data_GuildRaid::BuffMaxLevel)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("ui_guildraid_buff_max_msg"));
        return;
    }
    const int32_t cost = BuffCost();
    // Missing user data counts as 0 coins, as it does for the dimming in DrawBuff.
    if ((_userData ? _userData->GuildCoin() : 0) < cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("ui_guildraid_buff_min_msg"));
        return;
    }
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = kit::Text("ui_guildraid_buff_repopup");
    popup->CurrenchID = ID_Currency::GuildCoin;
    popup->Value1 = engine::Payload(cost);
    engine::Ref<UIGuild_RaidBuffs_info> self(this);
    // Nothing is requested until the player says yes. The Ref is tested because the dialog can be
    // answered after this popup is gone.
    popup->CallBack = [self, buffId](bool yes, int32_t) {
        if (yes && self)
            self->SendMessage(MessageID::Request_Net_Packet,
                              std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GuildRaidBuffs>(buffId)));
    };
    SendMessage(MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, engine::Payload(std::move(popup)));
}
