/*
 * Draws one raid stage row from a RaidStageInfo payload and keeps its selection mark in step with
 * clicks on the list. UpdateInfo stores the payload in _info, which the click and message handlers
 * then share. A click sends _info out under Event_Select_Guild_RaidStage, and OnMessage compares
 * the chosen stage with the row's own. The selected flag lives in the info object, so a later
 * UpdateInfo with the same object draws the mark again.
 */
#include "guild/UIGuild_CoopReady_listItem.h"

#include <string>

#include "core/ID_Currency.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "guild/UIGuild_ReadyParts.h"
#include "guild/UIGuild_Ready.h"
#include "tables/Table_Guild_raid_info.h"

using guild_raid::ID;
using guild_raid::PlayCounts;

void UIGuild_CoopReady_listItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(ID::Event_Select_Guild_RaidStage);
}

void UIGuild_CoopReady_listItem::UpdateInfo()
{
    _info = Data().As<RaidStageInfo>();
    if (!_info || !_info->Raid_StageData || !_info->Guild_Data)
        return;
    const Data_Stage_GuildRaid& stage = *_info->Raid_StageData;
    const Data_GuildRaid& raid = *_info->Guild_Data;
    if (Image_Portrait)
        ui_sprite::Apply(*Image_Portrait, ResourceLoad::GetCharacterPotraitImage(stage.Boss_Resource, 0));
    kit::SetText(TMP_StageName, guild_rules::Text(stage.NameKey));
    kit::SetText(TMP_GetPoint, GameUtil::NumberToText(stage.ClearPoint));
    // Strictly below the condition is locked: with a condition of 1000, 999 points show the lock
    // and 1000 points do not.
    kit::Show(Lock, raid.GuildRaid_Point < stage.Condition_count);
    kit::SetText(TMP_OpenCondition,
                      kit::Format("ui_guildraid_limit_stage", stage.Condition_count));
    // This text stands when no row is found for the stage's level; both paid branches below
    // overwrite it.
    kit::SetText(TMP_Cost, std::to_string(stage.NeedEnergy));

    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    const auto [plays, paid] = PlayCounts(raid);
    // One try must remain: a limit of 3 with 2 plays leaves 1 and is free, with 3 plays it leaves
    // 0 and the cost shows.
    const bool free = setting.guild_raid_stage_free_try - plays >= 1;
    kit::Show(Free, free);
    kit::Show(Cost, !free);
    const auto row = guild_raid::RowOfLevel(raid, stage.Level);
    if (!free && row)
    {
        if (guild_raid::PaidWithGuildCoin(*row))
        {
            kit::SetText(TMP_Cost, "x " + GameUtil::NumberToText(stage.NeedEnergy));
            if (Slot_Cost)
                Slot_Cost->Set(ID_Currency::GuildCoin, 0, 0, false, false);
            kit::SetText(TMP_TicketCount, kit::Format("ui_guildraid_guildcoin_limit_num", paid,
                                                                   setting.guild_raid_stage_limit));
        }
        else
        {
            if (Slot_Cost)
                Slot_Cost->Set(ID_Currency::Item, row->enter_item_id, 0, false, false);
            kit::SetText(TMP_Cost, "x " + std::to_string(TicketCost));
            kit::SetText(TMP_TicketCount, "");
        }
    }
    kit::Show(Selected, _info->Selected);
}

void UIGuild_CoopReady_listItem::OnClickImpl()
{
    // The click does not touch the row's own mark; that changes in OnMessage.
    if (_info)
        SendMessage(ID::Event_Select_Guild_RaidStage, engine::Payload(_info));
}

void UIGuild_CoopReady_listItem::OnMessage(MessageID msgID, MessageListener* sender,
                                           const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Select_Guild_RaidStage || !_info || !_info->Raid_StageData)
        return;
    const auto chosen = data.As<RaidStageInfo>();
    if (!chosen || !chosen->Raid_StageData)
        return;
    // Levels are compared, not pointers, so a different info object for the same stage still
    // matches. A row of another level clears its mark here, which is how the earlier choice is
    // dropped.
    _info->Selected = chosen->Raid_StageData->Level == _info->Raid_StageData->Level;
    kit::Show(Selected, _info->Selected);
}
