/*
 * Shows what entering a raid stage costs and lets the player go on only if they can pay. The
 * opening message brings a UseCoinInfo, which OnMessage keeps in `_info` and draws from; OnClickOK
 * later reads the same record, so the message has to come before a click can do anything. Nothing
 * is spent here: paying is left to the record's callback.
 */
#include "guild/UIGuild_RaidUseCoin.h"

#include "core/ID_Currency.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_raid_info.h"
#include "ui/UICommonRewardSlot.h"
#include "guild/UIGuild_ReadyParts.h"
#include "guild/UIGuild_Ready.h"

using guild_raid::ID;

void UIGuild_RaidUseCoin::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The listener holds a Ref and tests it on each click instead of capturing a bare `this`.
    engine::Ref<UIGuild_RaidUseCoin> self = this;
    if (Button_OK)
        Button_OK->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickOK();
            });
}

void UIGuild_RaidUseCoin::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Use_GuildRaidCoin);
}

void UIGuild_RaidUseCoin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Use_GuildRaidCoin)
        return;
    // The old record is replaced before the check, so a message without a usable one also disarms
    // OK.
    _info = data.As<UseCoinInfo>();
    if (!_info || !_info->Table_Raid_info)
        return;
    const Table_Guild_raid_info& row = *_info->Table_Raid_info;
    if (!guild_raid::PaidWithGuildCoin(row))
    {
        // Only these two ticket ids redraw the slot; the count below is written for every ticket
        // row.
        if (ItemSlot && (row.enter_item_id == 10005 || row.enter_item_id == 10006))
            ItemSlot->Set(ID_Currency::Item, row.enter_item_id, 0, false, false);
        const int32_t owned = _info->UserData ? _info->UserData->GetItemCount(row.enter_item_id) : 0;
        kit::SetText(TMP_Count, GameUtil::NumberToText(owned));
    }
    else
    {
        if (ItemSlot)
            ItemSlot->Set(ID_Currency::GuildCoin, 0, 0, false, false);
        kit::SetText(TMP_Count, GameUtil::NumberToText(row.enter_guild_coin));
    }
}

void UIGuild_RaidUseCoin::OnClickOK()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info || !_info->Table_Raid_info)
        return;
    const Table_Guild_raid_info& row = *_info->Table_Raid_info;
    const auto& player = _info->UserData;
    // One ticket is enough, but coins must cover the whole price: 50 coins pay a price of 50, 49
    // do not. Without a player nothing can be paid.
    const bool canPay =
        player && (guild_raid::PaidWithGuildCoin(row) ? player->GuildCoin() >= row.enter_guild_coin
                                                      : player->GetItemCount(row.enter_item_id) > 0);
    if (!canPay)
    {
        SendMessage(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_limit_cost"));
        return;
    }
    if (_info->CallBack)
        _info->CallBack();
}
