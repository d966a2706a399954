/*
 * Runs an edit dialog for one of two guild texts. Event_Guild_ChangeInfo supplies the guild and
 * which text to edit, and _info keeps both until the change button reads them. A click filters the
 * input, builds a complete edit request and raises _sent. While that flag is up, the next edit
 * reply closes the popup and shows a toast.
 */
#include "guild/UIGuild_Popup_Change.h"

#include "game/Audio.h"
#include "game/SlangChecker.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "model/Data_Guild.h"
#include "model/GameUtil_Rules.h"
#include "net/GuildPacket_Edit.h"

void UIGuild_Popup_Change::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Guild_ChangeInfo);
    AddListener(MessageID::Response_Net_Guild);
}

void UIGuild_Popup_Change::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The lambdas hold a Ref and test it on each click, so a click arriving after the popup is
    // gone does nothing.
    engine::Ref<UIGuild_Popup_Change> self = this;
    if (ButtonChange)
        ButtonChange->OnClick().AddListener([self] {
            if (self)
            {
                self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                self->OnClickChange();
            }
        });
    if (ButtonCancel)
        ButtonCancel->OnClick().AddListener([self] {
            if (self)
            {
                self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                self->SendMessage(MessageID::Call_UI_Pop);
            }
        });
}

void UIGuild_Popup_Change::OnClickChange()
{
    // Without a guild to edit there is nothing to fill the request from, so the click is ignored
    // and the popup stays open.
    if (!_info || !_info->Data)
        return;
    const Data_Guild& guild = *_info->Data;
    Network::GuildPacket_Edit::Request_Edit request;
    // The request carries all four settings together, so those not being edited are filled from
    // the guild as it stands at the click.
    request.is_public = guild.IsPublic;
    request.user_level = guild.UserLevel;
    const std::string input = Input ? Input->GetText() : std::string();
    if (SlangChecker(input).CheckSlang())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_contain_slang"));
        return;
    }
    if (!GameUtil_Rules::CheckingEnableChatText(input, false))
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_change_name_error2"));
        return;
    }
    const bool notice = _info->Type == ChangeType::Notice;
    // Exactly one text takes the input: for type Notice with "Hi", notice becomes "Hi" and message
    // keeps guild.Message; for type Message it is the reverse.
    request.notice = notice ? input : guild.Notice;
    request.message = notice ? guild.Message : input;
    auto packet = std::make_shared<Network::GuildPacket_Edit>();
    packet->SetRequestObjedt_Edit(request);
    // Raised before the request goes out, so OnMessage is already waiting when the reply comes.
    _sent = true;
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(packet));
}

void UIGuild_Popup_Change::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Guild_ChangeInfo)
    {
        _info = data.As<ChangeInfo>();
        if (!_info)
            return;
        const bool notice = _info->Type == ChangeType::Notice;
        if (Title)
            Title->SetText(guild_rules::Text(notice ? "ui_change_guild_notice" : "ui_change_guild_message"));
        if (Text)
            Text->SetText(guild_rules::Text(notice ? "ui_guide_guild_notice" : "ui_guide_guild_message"));
        if (Input)
            Input->SetCharacterLimit(notice ? NoticeLimit : MessageLimit);
        return;
    }
    if (msgID == MessageID::Response_Net_Guild && _sent)
    {
        auto packet = data.As<Network::GuildPacket_Base>();
        // Replies to other guild packets leave _sent up, so the popup goes on waiting for the edit
        // reply.
        if (!packet || packet->PacketID != Network::GuildPacketID::Edit)
            return;
        _sent = false;
        SendMessage(MessageID::Call_UI_Pop);
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_alarm_modified_guild"));
    }
}
