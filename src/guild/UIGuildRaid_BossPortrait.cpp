/*
 * Draws one raid stage as a boss portrait and answers taps while that stage is locked. SetStage
 * works out the lock and keeps the points needed, and the tap handler reads both, so a tap
 * reflects the last stage drawn.
 */
#include "guild/UIGuildRaid_BossPortrait.h"

#include <charconv>

#include "core/ID_Currency.h"
#include "engine/ui/Image.h"
#include "guild/UIGuild_Ready.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage_GuildRaid.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Guild_raid_info.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "guild/UIGuild_CooperativeParts.h"

using guild_raid::ID;

void UIGuildRaid_BossPortrait::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

void UIGuildRaid_BossPortrait::SetStage(const Data_GuildRaid& raid, int32_t index)
{
    const auto stages = raid.Stages();
    // The same index reads both lists below, so it must fit both: with 5 stages but 4 rows, index
    // 4 is hidden.
    if (index < 0 || static_cast<size_t>(index) >= stages.size() ||
        static_cast<size_t>(index) >= raid.RaidInfo.size())
    {
        // More portraits than the season has stages: the extra ones are not shown.
        GameObject().SetActive(false);
        return;
    }
    // Undoes the hiding by an earlier call whose index was out of range.
    GameObject().SetActive(true);
    const Data_Stage_GuildRaid& stage = *stages[static_cast<size_t>(index)];
    const Table_Guild_raid_info& row = *raid.RaidInfo[static_cast<size_t>(index)];
    if (BossPortraitImage)
        ui_sprite::Apply(*BossPortraitImage, ResourceLoad::GetCharacterPotraitImage(stage.Boss_Resource, 0));
    if (Ticket_Icon)
        Ticket_Icon->Set(guild_raid::PaidWithGuildCoin(row) ? ID_Currency::GuildCoin : ID_Currency::Item,
                         row.enter_item_id, 0, false, false);
    // Reaching the condition exactly unlocks the stage: with a condition of 500, 499 points lock
    // it and 500 open it.
    _locked = raid.GuildRaid_Point < row.condition_count;
    kit::Show(Lock, _locked);
    SetButtonEnable(_locked);
    clear_condition = row.condition_count;
}

void UIGuildRaid_BossPortrait::OnClickImpl()
{
    if (!_locked)
        return;
    SendMessage(ID::Call_Popup_ShowToast, kit::Format("ui_guildraid_limit_stage", clear_condition));
}
