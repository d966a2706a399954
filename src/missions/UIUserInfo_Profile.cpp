/*
 * Draws the profile panel from the user data and redraws it when that data may have changed.
 * SetUserData, a language change and the replies for profile hero, name and greeting all end in
 * SetProfile, which refreshes the panel as a whole. OnMessage reads nothing but the packet id from
 * a reply, so new values show only if the user data already holds them by then.
 */
#include "missions/UIUserInfo_Profile.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "missions/UIUserInfoParts.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using user_info_detail::UserInfoText;
using user_info_detail::UserInfoPacket;

using Network::PacketID;

// A missing image or sprite changes nothing, so a failed load leaves the image as it was.
void UserInfoSprite(engine::ui::Image* image, const ResourceLoad::SpritePtr& sprite)
{
    if (image != nullptr && sprite)
        ui_sprite::Apply(*image, sprite);
}

} // namespace

void UIUserInfo_Profile::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIUserInfo_Profile::Start()
{
    UIBase::Start();
    GameUtil_Rules::CheckAndGoTutorial(2);
}

void UIUserInfo_Profile::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetProfile();
}

void UIUserInfo_Profile::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        SetProfile();
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = UserInfoPacket(data);
    if (!packet)
        return;
    if (packet->PacketID == PacketID::ProfileHero || packet->PacketID == PacketID::Name)
        SetProfile();
    else if (packet->PacketID == PacketID::ProfileMessage)
    {
        // The greeting is confirmed with a toast here, while a changed name is toasted by the name
        // change popup itself.
        SetProfile();
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_change_greeting"));
    }
}

void UIUserInfo_Profile::SetProfile()
{
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const std::string key = user.ProfileValkyrieImageKey();
    // Without an image key both pictures stay as they are, but the texts below are still
    // refreshed.
    if (!key.empty())
    {
        UserInfoSprite(Portrait.Get(), ResourceLoad::GetCharacterPotraitImage(key, user.ProfileValkyrieSkin()));
        UserInfoSprite(Illustration.Get(), ResourceLoad::GetCharacterFullIllustImage(key, user.ProfileValkyrieSkin()));
    }
    UserInfoText(Level, "Lv" + std::to_string(user.Level()));
    UserInfoText(Name, user.UserName());
    UserInfoText(Guild, user.GuildName().empty() ? kit::Text("ui_guild_no_affiliation") : user.GuildName());
    UserInfoText(AccoutPower, GameUtil::ToNumberText(user.Power()));
    UserInfoText(GameID, Data_User::UserId());
    const int32_t maxExp = user.MaxExp();
    UserInfoText(ExpRatio, std::to_string(user.Exp()) + " / " + std::to_string(maxExp));
    // The casts keep the fraction: 50 of 200 fills 0.25, where integer division would give 0. A
    // maximum of 0 or less gives an empty gauge instead of a division by zero.
    if (ExpProgress)
        ExpProgress->SetFillAmount(maxExp > 0 ? static_cast<float>(user.Exp()) / static_cast<float>(maxExp) : 0.0f);
    UserInfoText(GreetingText, user.Message());
}
