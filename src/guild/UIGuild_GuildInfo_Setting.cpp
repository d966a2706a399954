/*
 * Edits a guild's join shape and minimum level through two choosers and sends the result as one
 * edit request. SetInfo must supply the guild first; OnClickSave then locks input and raises
 * _saving, and OnMessage waits for the matching success or failure. Both endings pass through
 * EndSave, which keeps the lock and the flag in step.
 */
#include "guild/UIGuild_GuildInfo_Setting.h"

#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "net/GuildPacket_Edit.h"

void UIGuild_GuildInfo_Setting::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Response_Net_GuildError);
    AddListener(MessageID::Response_Net_Error);
}

void UIGuild_GuildInfo_Setting::AwakeImpl()
{
    UIBase::AwakeImpl();
    _shape.Label = SettingJoinShape;
    _limit.Label = SettingJoinLimit;
    engine::Ref<UIGuild_GuildInfo_Setting> self = this;
    // f is a plain function pointer, so the handlers below capture nothing and get the editor as
    // an argument once self has been tested.
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (*f)(UIGuild_GuildInfo_Setting&)) {
        if (button)
            button->OnClick().AddListener([self, f] {
                if (self)
                {
                    self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                    f(*self);
                }
            });
    };
    bind(NextShapeButton, [](UIGuild_GuildInfo_Setting& s) { s._shape.Next(); });
    bind(PreShapeButton, [](UIGuild_GuildInfo_Setting& s) { s._shape.Previous(); });
    bind(NextLimitButton, [](UIGuild_GuildInfo_Setting& s) { s._limit.Next(); });
    bind(PreLimitButton, [](UIGuild_GuildInfo_Setting& s) { s._limit.Previous(); });
    bind(ButtonSaveSetting, [](UIGuild_GuildInfo_Setting& s) { s.OnClickSave(); });
}

void UIGuild_GuildInfo_Setting::SetInfo(std::shared_ptr<Data_Guild> guild)
{
    _data = std::move(guild);
    if (!_data)
        return;
    // Index 0 is the public shape and 1 the other one; OnClickSave reads the index back by the
    // same mapping.
    _shape.Select(_data->IsPublic ? 0 : 1);
    // A level that is none of the five keeps the choice made before.
    const std::optional<int> limit = guild_rules::JoinLimitIndexOf(_data->UserLevel);
    _limit.Select(limit ? *limit : _limit.Index());
}

void UIGuild_GuildInfo_Setting::OnClickSave()
{
    // While a save is pending a second click is dropped, so one lock is matched by one unlock.
    if (!_data || _saving)
        return;
    Network::GuildPacket_Edit::Request_Edit request;
    request.is_public = _shape.Index() == 0;
    request.user_level = guild_rules::JoinLevelOf(_limit.Index());
    // The request carries the texts too, so the current ones are copied in along with the two
    // edited values.
    request.message = _data->Message;
    request.notice = _data->Notice;
    auto packet = std::make_shared<Network::GuildPacket_Edit>();
    packet->SetRequestObjedt_Edit(request);
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(packet));
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    _saving = true;
}

void UIGuild_GuildInfo_Setting::EndSave()
{
    _saving = false;
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}

void UIGuild_GuildInfo_Setting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Edit replies that arrive while no save is pending here are ignored, so they neither hide the
    // editor nor release a lock it did not take.
    if (!_saving)
        return;
    if (msgID == MessageID::Response_Net_Guild)
    {
        auto packet = data.As<Network::GuildPacket_Base>();
        if (!packet || packet->PacketID != Network::GuildPacketID::Edit)
            return;
        GameObject().SetActive(false);
        if (ModifySetting)
            ModifySetting->SetActive(true);
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_alarm_modified_guild"));
        EndSave();
        return;
    }
    // A refused save leaves the editor open, with the input given back.
    if (auto failed = guild_rules::FailedGuildCall(msgID, data); failed && failed->PacketID == Network::GuildPacketID::Edit)
        EndSave();
}
