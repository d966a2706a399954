/*
 * Fills a yes/no popup with the price of a raid try and, on yes, announces the start of the stage.
 * OnMessage stores the level and team from the popup message, and OnClickYes reads them later, so
 * the message has to arrive before the click. Yes sends no pop; only no closes the popup from
 * here.
 */
#include "guild/UIGuild_UseRaidCoin.h"

#include <string>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/UIStateInfoManager.h"
#include "ui/UICommonRewardSlot.h"
#include "guild/UIGuild_ReadyParts.h"

using guild_raid::ID;
using guild_raid::StateKey;

void UIGuild_UseRaidCoin::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The button callbacks hold this Ref and test it on each click, so a click after the popup is
    // gone does nothing.
    engine::Ref<UIGuild_UseRaidCoin> self = this;
    if (YesButton)
        YesButton->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickYes();
            });
    if (NoButton)
        NoButton->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickNo();
            });
}

void UIGuild_UseRaidCoin::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PopUp_GuildRaidUseCoin);
}

void UIGuild_UseRaidCoin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_PopUp_GuildRaidUseCoin)
        return;
    // A payload of another type leaves the texts and the stored level and team as they were.
    const auto info = data.As<PopupInfo>();
    if (!info)
        return;
    kit::SetText(Title, guild_rules::Text("ui_information"));
    kit::SetText(Text, kit::Format("ui_guildraid_cost_enter", info->CurrentCount));
    kit::SetText(YesText, guild_rules::Text("ui_ok"));
    kit::SetText(NoText, guild_rules::Text("ui_cancel"));
    if (ItemSlot)
        ItemSlot->Set(info->CurrentType, info->CurrentID, 0, false, false);
    kit::SetText(Value, std::to_string(info->CurrentCount));
    _curLevel = info->CurrentLevel;
    _curTeamIndex = info->CurrentTeamIndex;
}

void UIGuild_UseRaidCoin::OnClickYes()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    // The team is saved before the start message goes out, so whoever handles that message can
    // already read it.
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, _curTeamIndex);
    SendMessage(ID::Event_GuildRaid_StageStart, _curLevel);
    // Levels count from 1 and the stored index from 0: level 3 is kept as index 2.
    UIStateInfoManager::Instance().SetInfo(StateKey::GuildRaidStageIndex, _curLevel - 1);
}

void UIGuild_UseRaidCoin::OnClickNo()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessageImmediate(ID::Call_UI_Pop);
}
