/*
 * Shows the guild coin price of a request and hands the confirmation back to whoever opened the
 * popup. The message brings the table row and a callback, which are kept until OK is clicked. OK
 * sends no pop itself, so what follows is up to the callback; the close button pops the popup
 * without calling it.
 */
#include "guild/UIUseGuildCoin_Popup.h"

#include "game/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Stage.h"
#include "tables/Table_Guild_request_info.h"

void UIUseGuildCoin_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Use_GuildCoin);
}

void UIUseGuildCoin_Popup::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIUseGuildCoin_Popup> self = this;
    if (Button_OK)
        Button_OK->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickOK();
            });
    if (Button_Close)
        Button_Close->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->SendMessage(MessageID::Call_UI_Pop);
            });
}

void UIUseGuildCoin_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Use_GuildCoin)
        return;
    // Replaced on every message. A payload of another type leaves it null, and OK then only plays
    // the click sound.
    _info = data.As<UseCoinInfo>();
    if (_info && _info->Table_Request && TMP_Count)
        TMP_Count->SetText(std::to_string(_info->Table_Request->cost_guild_coin));
}

void UIUseGuildCoin_Popup::OnClickOK()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_info && _info->CallBack)
        _info->CallBack();
}
