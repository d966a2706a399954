/*
 * Runs the guild creation form, from its inputs to the network request and the closing of the
 * popup. AwakeImpl prepares the two choosers and binds the buttons, while new user data goes
 * through ShowCost, which enables or disables creation by the diamond balance. OnClickCreate
 * collects the inputs, checks them and sends the packet, but leaves the popup open. The popup
 * closes when guild data arrives as a message.
 */
#include "guild/UIGuild_Create.h"

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/SlangChecker.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/GuildPacket_Create.h"
#include "ui/kit/Theme.h"

using guild_rules::Text;

namespace
{

constexpr engine::Color LackColor = Theme::GuildLack;
constexpr engine::Color DisabledColor = Theme::GuildDisabled;

std::string InputText(const engine::Ref<engine::ui::InputField>& input)
{
    return input ? input->GetText() : std::string();
}

} // namespace

void UIGuild_Create::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateGuildData);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIGuild_Create::AwakeImpl()
{
    UIBase::AwakeImpl();
    _shape = guild_rules::ShapeChooser(true);
    _shape.Label = Shape;
    _limit = guild_rules::LimitChooser(true);
    _limit.Label = Limit;
    _shape.Show();
    _limit.Show();
    SetHints();
    // The listeners hold this Ref and test it on each click, so a click does nothing once the Ref
    // is empty.
    engine::Ref<UIGuild_Create> self = this;
    // The action is a plain function pointer, so the lambdas below cannot capture and get the
    // popup as their argument. An unbound button is skipped.
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (*f)(UIGuild_Create&)) {
        if (button)
            button->OnClick().AddListener([self, f] {
                if (self)
                {
                    self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                    f(*self);
                }
            });
    };
    bind(NextShapeButton, [](UIGuild_Create& c) { c._shape.Next(); });
    bind(PreShapeButton, [](UIGuild_Create& c) { c._shape.Previous(); });
    bind(NextLimitButton, [](UIGuild_Create& c) { c._limit.Next(); });
    bind(PreLimitButton, [](UIGuild_Create& c) { c._limit.Previous(); });
    bind(CreateButton, [](UIGuild_Create& c) { c.OnClickCreate(); });
    bind(CloseButton, [](UIGuild_Create& c) { c.SendMessage(MessageID::Call_UI_Pop); });
}

void UIGuild_Create::SetHints()
{
    if (GuildNameNoticeExpl)
        GuildNameNoticeExpl->SetText(Text("ui_guild_name_notice"));
    if (GuildIntroductionExpl)
        GuildIntroductionExpl->SetText(Text("ui_guild_introduction_notice"));
    if (GuildNoticeExpl)
        GuildNoticeExpl->SetText(Text("ui_guild_notice_notice"));
}

void UIGuild_Create::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base gets its copy first, because the move on the next line empties the parameter.
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
    ShowCost();
}

void UIGuild_Create::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    // An update without user data keeps the data already held; ShowCost runs in both cases.
    if (userData)
        _userData = std::move(userData);
    ShowCost();
}

void UIGuild_Create::ShowCost()
{
    // Missing user data counts as too little, and a balance of exactly the cost is enough.
    const bool enough = _userData && _userData->Diamond() >= GameDefine::Guild_Create_Cost;
    if (CreateGoldCost)
    {
        CreateGoldCost->SetText(std::to_string(GameDefine::Guild_Create_Cost));
        CreateGoldCost->SetColor(enough ? engine::Color::White() : LackColor);
    }
    if (CreateButtonBack)
        CreateButtonBack->SetColor(enough ? Theme::PrimaryButton : DisabledColor);
    if (CreateButton)
        CreateButton->SetInteractable(enough);
}

void UIGuild_Create::OnClickCreate()
{
    Network::GuildPacket_Create::Request_Create request;
    request.name = InputText(GuildName);
    request.notice = InputText(GuildNotice);
    request.message = InputText(GuildIntroduction);
    // The first choice of the shape chooser means a public guild; other choices give false.
    request.is_public = _shape.Index() == 0;
    request.user_level = guild_rules::JoinLevelOf(_limit.Index());

    // Holds the text key of the first check that fails, so the player gets one reason at a time.
    // The empty name comes before the length check, which would otherwise catch it with the wrong
    // message. Length is counted in code points, not bytes: a single Hangul syllable takes three
    // bytes in UTF-8 but counts as 1 and is refused.
    const char* refusal = nullptr;
    // The balance is tested here as well, so the request does not hinge on the state of the
    // button.
    if (!_userData || _userData->Diamond() < GameDefine::Guild_Create_Cost)
        refusal = "ui_popup_lackdia";
    else if (request.name.empty())
        refusal = "ui_fail_create_guild_1";
    else if (engine::ui::Utf8::CodePointCount(request.name) < 2)
        refusal = "ui_fail_create_guild_2";
    else
    {
        // The name first; an empty notice or introduction checks the name again.
        SlangChecker slang(request.name);
        // The checks stop at the first hit, and the name's characters are looked at only when none
        // of the three texts has been caught.
        if (slang.CheckSlang() || slang.CheckSlang(request.notice) || slang.CheckSlang(request.message))
            refusal = "ui_contain_slang";
        else if (!GameUtil_Rules::CheckingEnableChatText(request.name, true))
            refusal = "ui_change_name_error2";
    }
    if (refusal)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text(refusal));
        // Leaving here sends no packet and keeps the form open, so the player can correct the
        // inputs.
        return;
    }
    auto packet = std::make_shared<Network::GuildPacket_Create>();
    packet->SetRequestObject_Create(request);
    // The pointer is converted to the base packet type, so the payload carries that type and not
    // the derived one.
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(packet));
}

void UIGuild_Create::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        // These texts were set when the popup awoke and would otherwise stay in the former
        // language.
        SetHints();
        _shape.Show();
        _limit.Show();
        return;
    }
    // An update whose payload is not a Data_Guild leaves the popup open.
    if (msgID == MessageID::Event_Net_UpdateGuildData && data.As<Data_Guild>())
    {
        SendMessage(MessageID::Call_UI_Pop);
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_alarm_created_guild"));
    }
}
